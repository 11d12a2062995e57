#!/usr/bin/env bash
# The game in the browser.
#   scripts/web.sh serve [PORT]   set up, build the page and serve it on localhost (default port 8000)
#   scripts/web.sh test           set up, build and run the page's tests (Node and headless Chromium)
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-serve}" in
  serve)
    port=${2:-8000}
    scripts/setup.sh web
    echo "Open http://localhost:$port/ (Ctrl+C stops the server)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/page
    ;;
  test)
    # The tests compare the page with the native game and its compositor.
    scripts/setup.sh default
    scripts/setup.sh web
    cd web
    exec npm test
    ;;
  *)
    echo "usage: scripts/web.sh serve [PORT] | test" >&2
    exit 2
    ;;
esac
