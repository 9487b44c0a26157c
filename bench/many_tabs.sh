#!/usr/bin/env bash
# Peak memory of quorvant-cli reading a line with more than 2^31 tabs (a count
# that overflows a 32-bit column number) after a GM(1,1) series: the tool must
# stay at a few MB and give the same answer as for the short line.
# Usage: bench/many_tabs.sh BUILD_DIR [TABS]   (default 2^31 + 10 tabs)
set -euo pipefail
build=${1:?usage: many_tabs.sh BUILD_DIR [TABS]}
tabs=${2:-2147483658}
cli="$(cd "$build" && pwd)/cli/quorvant-cli"
[ -x "$cli" ] || { echo "no $cli: build the quorvant-cli target first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

series='2.874\t3.278\t3.337\t3.390\t3.679'
stream() {
  printf "$series"
  head -c "$tabs" /dev/zero | tr '\0' '\t'
  printf '9\n'
}
stream | /usr/bin/time -f '%M %e' -o "$work/time" "$cli" gm11 >"$work/out" 2>"$work/err" || true
printf "$series\n" | "$cli" gm11 >"$work/expected" 2>/dev/null || true
read -r kb seconds <"$work/time"
same=no
cmp -s "$work/out" "$work/expected" && same=yes
echo "tabs: $tabs  peak RSS: $((kb / 1024)) MB ($kb kB)  wall: ${seconds} s  same report as the short line: $same"
