#!/usr/bin/env bash
# Times the start-up of a frame program against a bare Qt window, headless.
# Usage: bench/startup/run.sh BUILD_BIN_DIR [RUNS]
set -euo pipefail
bin=${1:?folder of the built benchmarks}
runs=${2:-30}
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
time_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
"$bin/bench_bare_qt"; "$bin/bench_frame_startup" --keys "" >/dev/null 2>&1  # warm the caches
frame=() bare=()
for ((i = 0; i < runs; i++)); do
  bare+=("$(time_ms "$bin/bench_bare_qt")")
  frame+=("$(time_ms "$bin/bench_frame_startup" --keys "")")
done
b=$(printf '%s\n' "${bare[@]}" | median)
f=$(printf '%s\n' "${frame[@]}" | median)
echo "bare Qt window: median ${b} us over $runs runs"
echo "frame program:  median ${f} us over $runs runs"
awk -v f="$f" -v b="$b" 'BEGIN { printf "ratio frame/bare: %.2f (goal: at most 1.25)\n", f / b }'
