#!/usr/bin/env bash
# Time from starting the program to the first paint of its view, as the window
# reports it (the wall-clock time of that paint), over RUNS starts (default 9), on a
# screen with a window manager (openbox) as a desktop has. Each run also starts an
# empty Qt window (gemrush_empty_window, built beside the game), the floor any Qt
# program stands on here; the two start in turns, so that a machine busy with other
# work slows both alike. Goal: the game's first frame within 100 ms, median.
# Usage: bench/window_startup.sh [RUNS]
source "$(dirname "$0")/window_lib.sh"
runs=${1:-9}
EMPTY_WINDOW=${EMPTY_WINDOW:-$(dirname "$GEMRUSH")/bench/gemrush_empty_window}
[ -x "$EMPTY_WINDOW" ] || { echo "no $EMPTY_WINDOW; build it or set EMPTY_WINDOW=path" >&2; exit 1; }

report=$(mktemp)
on_exit 'rm -f "$report"'
start_window_manager
load_before=$(cut -d' ' -f1 /proc/loadavg)

# Milliseconds from starting the program to the first frame it reports.
first_frame_after() {
  local program=$1 began painted pid
  : >"$report"
  began=$(date +%s%3N)
  GEMRUSH_BENCH_REPORT=1 "$program" >/dev/null 2>"$report" &
  pid=$!
  # The line is written in pieces: its end says the time is whole.
  until grep -q 'first frame at [0-9]* ms$' "$report"; do
    kill -0 "$pid" 2>/dev/null || { echo "$program ended before its first frame" >&2; exit 1; }
    sleep 0.01
  done
  painted=$(sed -n 's/^.*first frame at \([0-9]*\) ms$/\1/p' "$report")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $((painted - began))
}

# "BEST ms at best, MEDIAN ms median" of the numbers given.
best_and_median() {
  local sorted
  mapfile -t sorted < <(printf '%s\n' "$@" | sort -n)
  echo "${sorted[0]} ms at best, ${sorted[$(($# / 2))]} ms median"
}

game=()
empty=()
for ((run = 1; run <= runs; run++)); do
  empty+=("$(first_frame_after "$EMPTY_WINDOW")")
  game+=("$(first_frame_after "$GEMRUSH")")
  echo "run $run: first frame after ${game[-1]} ms; an empty Qt window's after ${empty[-1]} ms"
done
echo "window_startup: first frame after $(best_and_median "${game[@]}") of $runs (goal < 100 ms median)"
echo "window_startup: an empty Qt window's after $(best_and_median "${empty[@]}"), in the same runs"
echo "window_startup: load average $load_before at the start, $(cut -d' ' -f1 /proc/loadavg) at the end"
