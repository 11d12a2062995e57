#!/usr/bin/env bash
# Time from starting the program to the first paint of its view, as the window
# reports it (the wall-clock time of that paint), over RUNS starts (default 5).
# Usage: bench/window_startup.sh [RUNS]
source "$(dirname "$0")/window_lib.sh"
runs=${1:-5}
report=$(mktemp)
trap 'rm -f "$report"' EXIT

times=()
for ((run = 1; run <= runs; run++)); do
  : >"$report"
  began=$(date +%s%3N)
  GEMRUSH_BENCH_REPORT=1 "$GEMRUSH" >/dev/null 2>"$report" &
  pid=$!
  until grep -q '^gemrush: first frame at' "$report"; do sleep 0.01; done
  painted=$(sed -n 's/^gemrush: first frame at \([0-9]*\) ms$/\1/p' "$report")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  times+=($((painted - began)))
  echo "run $run: first frame after $((painted - began)) ms"
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "window_startup: first frame after ${sorted[0]} ms at best, ${sorted[$((runs / 2))]} ms median of $runs (load average $(cut -d' ' -f1 /proc/loadavg))"
