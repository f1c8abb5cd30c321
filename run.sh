#!/usr/bin/env bash
# Builds the release build and starts the game: a window where a display exists, else headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/korvane "$@"
else
  echo "No display: starting the headless self-playing run."
  exec ./build/release/korvane --headless "$@"
fi
