#!/usr/bin/env bash
# One quorvant-cli run per case on the pages' largest inputs: wall time
# (median of RUNS runs, measured around the process) and peak resident memory
# (one run under /usr/bin/time).
# Usage: bench/cli_run.sh BUILD_DIR [RUNS]   (default 50 runs)
set -euo pipefail
build=${1:?usage: cli_run.sh BUILD_DIR [RUNS]}
runs=${2:-50}
cli="$(cd "$build" && pwd)/cli/quorvant-cli"
[ -x "$cli" ] || { echo "no $cli: build the quorvant-cli target first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Tables of tab-separated numbers: rows x cols, rising gently with a small wobble.
table() {
  awk -v rows="$1" -v cols="$2" -v base="$3" 'BEGIN {
    for (i = 0; i < rows; i++) {
      line = ""
      for (k = 0; k < cols; k++) {
        v = base + 3 * i + (1 + 0.2 * i) * k + ((i * 7919 + k * 104729) % 1000) / 1000
        line = line (k ? "\t" : "") sprintf("%.3f", v)
      }
      print line
    } }'
}
table 20 9 10 >"$work/rel.tsv"
table 9 9 20 >"$work/mother.tsv"
table 9 9 5 >"$work/child.tsv"
awk 'BEGIN { for (k = 0; k < 15; k++) printf "%s%.3f", (k ? "\t" : ""), 2.874 * 1.06 ^ k; print "" }' >"$work/gm11.tsv"
awk 'BEGIN { for (k = 0; k < 15; k++) printf "%s%.3f", (k ? "\t" : ""), 1 + 10 / (1 + 9 * exp(-0.45 * k)); print "" }' >"$work/verhulst.tsv"

run_case() {
  local name=$1; shift
  "$cli" "$@" >"$work/out" 2>"$work/err" || { echo "$name: quorvant-cli failed: $(cat "$work/err")" >&2; return 1; }
  local bytes; bytes=$(wc -c <"$work/out")
  local times=() peak
  /usr/bin/time -f '%M' -o "$work/rss" "$cli" "$@" >/dev/null 2>&1
  peak=$(cat "$work/rss")
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s%N)
    "$cli" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v name="$name" -v peak="$peak" -v bytes="$bytes" '{ v[NR] = $1 } END {
    printf "%-24s median %6.2f ms  min %6.2f ms  peak RSS %6.1f MB  stdout %d bytes\n", name, v[int((NR + 1) / 2)] / 1000, v[1] / 1000, peak / 1024, bytes }'
}

cd "$work"
run_case relational-20x9 relational rel.tsv
run_case incidence-20x9 incidence rel.tsv
run_case superiority-detailed superiority --detailed mother.tsv child.tsv
run_case gm11-15-count15 gm11 --count 15 gm11.tsv
run_case verhulst-15-count15 verhulst --count 15 verhulst.tsv
