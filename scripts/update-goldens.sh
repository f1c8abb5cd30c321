#!/usr/bin/env bash
# Regenerates the golden screenshots in tests/golden/ after an intended change of the drawing.
# Look at every changed image before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy KORVANE_UPDATE_GOLDENS=1
export KORVANE_ASSETS="$PWD/assets"
./build/release/tests/platform/platform_tests --gtest_filter='*Screenshot*'
./build/release/tests/ui/ui_window_tests
git status --short -- tests/golden
