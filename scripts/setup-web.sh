#!/usr/bin/env bash
# Installs what the browser page and its tests need, only what is missing: Debian's
# emscripten (with node-acorn, which its optimiser loads), esbuild (which bundles the
# page's scripts into one), Node.js and npm, Debian's Chromium for the tests, and the
# test driver from npm at the version package-lock.json pins (no browser is downloaded). Then configures and builds the `web` preset into
# build-web/page.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for package in emscripten node-acorn esbuild chromium; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
# Node.js may come from elsewhere than Debian, with its own npm: only a missing
# command is installed.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
fi

# The lock file installed last is kept beside the modules: a second run downloads nothing.
installed=web/node_modules/.installed-lock.json
if ! cmp -s web/package-lock.json "$installed"; then
  (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
  cp web/package-lock.json "$installed"
fi

# emscripten's optimiser loads acorn from Debian's Node.js modules.
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
