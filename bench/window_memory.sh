#!/usr/bin/env bash
# Peak resident memory of the game window over a game of SECONDS (default 10) at
# Normal speed, with a walk to the right and back, measured by GNU time.
# Usage: bench/window_memory.sh [SECONDS]
source "$(dirname "$0")/window_lib.sh"
seconds=${1:-10}
report=$(mktemp)
trap 'rm -f "$report"' EXIT

/usr/bin/time -f "%M" -o "$report" "$GEMRUSH" >/dev/null 2>&1 &
timer=$!
window=$(wait_for_window)
new_game "$window"
xdotool keydown Right
sleep $((seconds / 2))
xdotool keyup Right keydown Left
sleep $((seconds / 2))
xdotool keyup Left
exit_game "$window"
wait "$timer" || true

echo "window_memory: peak RSS $(($(tail -n 1 "$report") / 1024)) MiB over a ${seconds} s game"
