#!/usr/bin/env bash
# Brings the translations (translations/gemrush_*.ts) up to date with the texts of
# the code, after a text changed or a merge brought new ones: every text marked in
# src/ comes in, a new one unfinished for a translator (open the file in Qt
# Linguist, `linguist translations/gemrush_de.ts`, or edit it), and the texts gone
# from the code go. `ctest -R TranslationFiles` then lists any left untranslated.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/build.ninja ] || cmake --preset default >/dev/null
cmake --build build --target update_translations
git status --short translations/
