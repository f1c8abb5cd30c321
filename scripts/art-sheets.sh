#!/usr/bin/env bash
# Renders the battle's art through the game's own SDL_image path into contact sheets, one PNG per
# folder of assets/Art (Party, Enemies, Objects, Items, Battle, Effects) plus Scenes.png (each spot's
# backdrop with the party and its normal, elite and boss). Usage: scripts/art-sheets.sh [folder]
# (default /tmp/korvane-art). Open the PNGs and judge them as a player would.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-/tmp/korvane-art}"
cmake --preset release >/dev/null
cmake --build --preset release --target platform_tests
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy KORVANE_ASSETS="$PWD/assets" KORVANE_ART_SHEETS="$out"
./build/release/tests/platform/platform_tests --gtest_filter='BattleArtTest.ContactSheets' | grep '^wrote '
