#!/usr/bin/env bash
# Sets up, builds and starts the game; arguments go to the game (e.g. a .glv file).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default
exec build/gemrush "$@"
