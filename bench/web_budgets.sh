#!/usr/bin/env bash
# The page's four budgets, each beside the desktop's figure measured the same way on
# the same machine in the same run:
#   weight: the WebAssembly module, the scripts, the page and its style, compressed
#     (gzip -9), as a server would send them (goal: at most 1 MB);
#   first frame: from the start of the load to the first frame, headless Chromium
#     (goal: within 300 ms), beside the desktop's bench/window_startup.sh;
#   ticks per second at Maximum (goal: at least 90 % of the desktop's);
#   CPU at Normal speed, no key held (goal: within twice the desktop's). The page's
#     figure counts the page's own process (the game, like the desktop's figure) and
#     all of the browser's processes (with its compositor, as an X server is to the window).
# Usage: bench/web_budgets.sh [SECONDS]   (after scripts/setup.sh default and web)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
page=build-web/page

weight=0
for file in "$page"/gemrush.wasm "$page"/gemrush-page.js "$page"/index.html "$page"/style.css; do
  weight=$((weight + $(gzip -9c "$file" | wc -c)))
done
awk -v bytes="$weight" 'BEGIN { printf "web_weight: %d bytes (%.0f KB) compressed: the module, the scripts, the page and its style (goal <= 1 MB)\n", bytes, bytes / 1024 }'

web=$(node bench/web_page.mjs "$seconds")
echo "$web"
startup=$(bench/window_startup.sh 5 | grep "^window_startup: first frame")
echo "$startup"
ticks=$(bench/window_ticks.sh "$seconds")
echo "$ticks"
cpu=$(bench/window_cpu.sh "$seconds")
echo "$cpu"

web_ticks=$(sed -n 's/^web_ticks: .* = \([0-9]*\) ticks per second.*/\1/p' <<<"$web")
desktop_ticks=$(sed -n 's/^window_ticks: .* = \([0-9]*\) ticks per second.*/\1/p' <<<"$ticks")
web_cpu=$(sed -n 's/^web_cpu: the page \([0-9.]*\) %.*/\1/p' <<<"$web")
browser_cpu=$(sed -n 's/^web_cpu: .*, all of the browser \([0-9.]*\) %.*/\1/p' <<<"$web")
desktop_cpu=$(sed -n 's/^window_cpu: \([0-9.]*\) %.*/\1/p' <<<"$cpu")
awk -v web="$web_ticks" -v desktop="$desktop_ticks" 'BEGIN { printf "ticks at Maximum: the page %.0f %% of the desktop'"'"'s (goal >= 90 %%)\n", 100 * web / desktop }'
awk -v web="$web_cpu" -v browser="$browser_cpu" -v desktop="$desktop_cpu" \
  'BEGIN { printf "CPU at Normal: the page %.1fx the desktop'"'"'s, the whole browser %.1fx (goal <= 2x)\n", web / desktop, browser / desktop }'
