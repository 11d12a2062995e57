#!/usr/bin/env bash
# CPU used by the game window while a game runs at Normal speed with no key held,
# over SECONDS (default 20). Goal: under 5 % of one core.
# Usage: bench/window_cpu.sh [SECONDS]
source "$(dirname "$0")/window_lib.sh"
seconds=${1:-20}

"$GEMRUSH" >/dev/null 2>&1 &
pid=$!
window=$(wait_for_window)
new_game "$window"
sleep 1
start=$(cpu_ticks "$pid")
sleep "$seconds"
end=$(cpu_ticks "$pid")
exit_game "$window"
wait "$pid" || true

awk -v used=$((end - start)) -v hz="$(getconf CLK_TCK)" -v seconds="$seconds" \
  'BEGIN { printf "window_cpu: %.2f %% of one core over %d s of play at Normal speed (goal < 5 %%)\n", 100 * used / hz / seconds, seconds }'
