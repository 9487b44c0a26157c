#!/usr/bin/env bash
# Peak resident memory and wall time of quorvant-cli gra on a 10,000 x 1,000
# table (about 79 MB of text), beside a plain read of the same file: the
# default run (per-cell matrices left out past 100,000 cells), --json, and
# --full-report with and without --json (written as streams), and the
# 关联分析 window's computation alone (bench_gra_job_memory, when built).
# Usage: bench/gra_memory.sh BUILD_DIR [ROWS COLS]
set -euo pipefail
build=${1:?usage: gra_memory.sh BUILD_DIR [ROWS COLS]}
rows=${2:-10000}
cols=${3:-1000}
dir="$(cd "$build" && pwd)"
cli="$dir/cli/quorvant-cli"
reader="$dir/bench/bench_read_file"
for p in "$cli" "$reader"; do
  [ -x "$p" ] || { echo "no $p: build the quorvant-cli and bench_read_file targets first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v rows="$rows" -v cols="$cols" 'BEGIN {
  for (i = 0; i < rows; i++) {
    line = ""
    for (k = 0; k < cols; k++) line = line (k ? "\t" : "") sprintf("%.4f", 1 + ((i * 7919 + k * 104729) % 99991) / 1010.1)
    print line
  } }' >"$work/table.tsv"
echo "table: $rows x $cols, $(wc -c <"$work/table.tsv") bytes"

measure() {
  local name=$1; shift
  /usr/bin/time -f '%M %e' -o "$work/time" "$@" >"$work/out" 2>"$work/err" ||
    { echo "$name failed: $(head -c 300 "$work/err")" >&2; return 1; }
  read -r kb seconds <"$work/time"
  printf '%-32s peak %6d MB  wall %6.1f s  output %10d bytes\n' "$name" $((kb / 1024)) "$seconds" "$(wc -c <"$work/out")"
}
measure "plain read" "$reader" "$work/table.tsv"
measure "gra" "$cli" gra "$work/table.tsv"
measure "gra --json" "$cli" gra --json "$work/table.tsv"
measure "gra --full-report" "$cli" gra --full-report "$work/table.tsv"
measure "gra --full-report --json" "$cli" gra --full-report --json "$work/table.tsv"
job="$dir/bench/bench_gra_job_memory"
if [ -x "$job" ]; then measure "window's job (no views)" "$job" "$work/table.tsv"; fi
