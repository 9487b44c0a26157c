#!/usr/bin/env bash
# quorvant-cli --batch throughput: GM(1,1) series of 15 values with 15
# forecasts and the accuracy checks, file in, CSV out, on one core.
# Usage: bench/batch_run.sh BUILD_DIR [LINES]   (default 1,000,000 lines)
set -euo pipefail
build=${1:?usage: batch_run.sh BUILD_DIR [LINES]}
lines=${2:-1000000}
cli="$(cd "$build" && pwd)/cli/quorvant-cli"
[ -x "$cli" ] || { echo "no $cli: build the quorvant-cli target first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Rising series with a wobble that differs from line to line.
awk -v lines="$lines" 'BEGIN { for (i = 0; i < lines; i++) { line = ""
    for (k = 0; k < 15; k++) line = line (k ? "\t" : "") sprintf("%.3f", (2.874 + (i % 97) / 50) * 1.06 ^ k + ((i * 31 + k * 17) % 13) / 100)
    print line } }' >"$work/series.tsv"

pin=()
command -v taskset >/dev/null && pin=(taskset -c 0)
start=$(date +%s.%N)
"${pin[@]}" "$cli" gm11 --count 15 --batch "$work/series.tsv" >"$work/out.csv"
end=$(date +%s.%N)
ok=$(grep -c ',true,' "$work/out.csv" || true)
peak=$( { /usr/bin/time -f '%M' "$cli" gm11 --count 15 --batch "$work/series.tsv" >/dev/null; } 2>&1 | tail -1)
awk -v s="$start" -v e="$end" -v n="$lines" -v ok="$ok" -v kb="$peak" 'BEGIN {
    t = e - s; printf "%d series (%d ok) in %.3f s: %.0f series/s; peak RSS %d kB\n", n, ok, t, n / t, kb }'
