#!/usr/bin/env bash
# Sets up, builds and runs every test: the optimised build (rules, command line and
# window on Qt's offscreen platform), then the rules and command line again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default
ctest --preset default -j "$(nproc)"
scripts/setup.sh asan
ctest --preset asan -j "$(nproc)"
