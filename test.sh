#!/usr/bin/env bash
# Builds everything and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --preset release -j "$(nproc)" "$@"
