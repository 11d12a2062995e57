#!/usr/bin/env bash
# Game ticks per second at the Maximum speed (a 1 ms tick) with no key held, over
# SECONDS (default 10). Goal: at least 800. The figure depends on how busy the
# machine is: every late wake-up of the timer is a tick lost.
# Usage: bench/window_ticks.sh [SECONDS]
source "$(dirname "$0")/window_lib.sh"
seconds=${1:-10}
report=$(mktemp)
trap 'rm -f "$report"' EXIT

GEMRUSH_BENCH_REPORT=1 "$GEMRUSH" >/dev/null 2>"$report" &
pid=$!
window=$(wait_for_window)
speed_maximum "$window"
new_game "$window"
sleep "$seconds"
exit_game "$window"
wait "$pid" || true

# The game reports "gemrush: N ticks in M ms", M from its first tick to its last.
read -r ticks milliseconds < <(sed -n 's/^gemrush: \([0-9]*\) ticks in \([0-9]*\) ms$/\1 \2/p' "$report")
[ -n "${ticks:-}" ] && [ "${milliseconds:-0}" -gt 0 ] || { echo "window_ticks: the game reported no ticks" >&2; exit 1; }
awk -v ticks="$ticks" -v ms="$milliseconds" -v load="$(cut -d' ' -f1 /proc/loadavg)" \
  'BEGIN { printf "window_ticks: %d ticks in %.1f s = %.0f ticks per second at Maximum (goal >= 800; load average %s)\n", ticks, ms / 1000, ticks * 1000 / ms, load }'
