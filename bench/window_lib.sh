# Shared by the window_*.sh benchmarks: runs the game window on a virtual X server
# and drives it through its menus with xdotool, as a player would with the keyboard.
# Source it; it re-runs the calling script under xvfb-run when no display is set up,
# on a screen of GEMRUSH_BENCH_SCREEN (default 1024x768x24).

set -euo pipefail

BENCH_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
GEMRUSH=${GEMRUSH:-}
if [ -z "$GEMRUSH" ]; then
  for candidate in "$BENCH_ROOT/build/gemrush" "$BENCH_ROOT"/build-*/gemrush; do
    if [ -x "$candidate" ]; then GEMRUSH=$candidate; break; fi
  done
fi
[ -x "$GEMRUSH" ] || { echo "no gemrush binary found; build first or set GEMRUSH=path" >&2; exit 1; }

if [ -z "${GEMRUSH_BENCH_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 ${GEMRUSH_BENCH_SCREEN:-1024x768x24}" env GEMRUSH_BENCH_DISPLAY=1 GEMRUSH="$GEMRUSH" "$0" "$@"
fi

# Runs a command when the script exits, after those given before it.
on_exit() {
  exit_commands="${exit_commands:-}$1; "
  # shellcheck disable=SC2064 # the commands are fixed now; their variables expand at exit
  trap "$exit_commands" EXIT
}

# Starts a window manager (openbox) on the virtual screen, as a desktop has one: it
# frames, places and maps windows, which a window's start waits for. It is stopped
# when the script exits.
start_window_manager() {
  openbox >/dev/null 2>&1 &
  window_manager=$!
  on_exit 'kill "$window_manager" 2>/dev/null || true'
  # Until it has taken over the screen, windows are mapped without it; the number of
  # desktops is among the first things it announces.
  until xdotool get_num_desktops >/dev/null 2>&1; do sleep 0.05; done
}

# Seconds since the epoch, with fractions.
now() { date +%s.%N; }

# Prints the id of the game's visible window once it is mapped.
wait_for_window() {
  xdotool search --sync --onlyvisible --name '^Gemrush' | head -n 1
}

# Menu commands by their access keys, with a pause for the menu to open.
menu_keys() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window"
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
}

new_game() { menu_keys "$1" alt+f n; }
speed_maximum() { menu_keys "$1" alt+o Down Right Return; }
exit_game() { menu_keys "$1" alt+f x; }

# User and system CPU time of a process so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
