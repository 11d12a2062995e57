#!/usr/bin/env bash
# CPU used by the game window while a game runs at Normal speed with no key held,
# over SECONDS (default 20). Goal: under 5 % of one core.
# With --full-screen the window goes full screen (F11) under a window manager
# (openbox) on a 1920 x 1440 screen, where the view shows at 3x: the dearest frame.
# Usage: bench/window_cpu.sh [SECONDS] [--full-screen]
seconds=20
full_screen=
for argument in "$@"; do
  case $argument in
    --full-screen) full_screen=1 ;;
    *) seconds=$argument ;;
  esac
done
if [ -n "$full_screen" ]; then export GEMRUSH_BENCH_SCREEN=${GEMRUSH_BENCH_SCREEN:-1920x1440x24}; fi
source "$(dirname "$0")/window_lib.sh"

[ -n "$full_screen" ] && start_window_manager
"$GEMRUSH" >/dev/null 2>&1 &
pid=$!
window=$(wait_for_window)
[ -n "$full_screen" ] && menu_keys "$window" F11
new_game "$window"
sleep 1
start=$(cpu_ticks "$pid")
sleep "$seconds"
end=$(cpu_ticks "$pid")
exit_game "$window"
wait "$pid" || true

awk -v used=$((end - start)) -v hz="$(getconf CLK_TCK)" -v seconds="$seconds" -v where="${full_screen:+full screen, }" \
  'BEGIN { printf "window_cpu: %.2f %% of one core over %d s of play at Normal speed, %sno key held (goal < 5 %%)\n", 100 * used / hz / seconds, seconds, where }'
