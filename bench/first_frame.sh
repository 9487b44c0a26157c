#!/usr/bin/env bash
# Time from launching the window program to its first painted frame, offscreen.
# Usage: bench/first_frame.sh BUILD_DIR [RUNS]   (default 20 runs; prints each run and the median in ms)
set -euo pipefail
build=${1:?usage: first_frame.sh BUILD_DIR [RUNS]}
runs=${2:-20}
prog="$build/bench/bench_first_frame"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  painted=$("$prog")
  times+=($(( (painted - start) / 1000 )))
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END {
  printf "first frame over %d runs: min %.2f ms, median %.2f ms, max %.2f ms\n", NR, v[1] / 1000, v[int((NR + 1) / 2)] / 1000, v[NR] / 1000 }'
