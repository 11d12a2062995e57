#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its tools need (only those
# missing, so a second run downloads nothing), then configures and builds a preset.
# Usage: scripts/setup.sh [PRESET]   (default: the optimised build with the window;
# `web` sets up and builds the browser page instead, through scripts/setup-web.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
if [ "$preset" = web ]; then
  exec scripts/setup-web.sh
fi

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev libsdl2-dev libxkbcommon-dev libxcb1-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool openbox imagemagick fonts-liberation fonts-dejavu-core time procps
  desktop-file-utils appstream
  dpkg-dev file lintian
)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
fi

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
