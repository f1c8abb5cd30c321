#!/usr/bin/env bash
# Builds the release build and starts the game: a window where a display exists, else headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/korvane "$@"
elif [ $# -gt 0 ]; then
  # Without a display the headless program runs the options; a screenshot or the frame clock
  # needs the window build, which draws offscreen.
  case " $* " in *" --screenshot "*|*" --frame-clock "*) exec ./build/release/korvane "$@" ;; esac
  exec ./build/release/korvane-headless "$@"
else
  # No display: the game boots headless, then the board plays itself for a minute of game time.
  echo "No display: starting the headless self-playing run."
  ./build/release/korvane-headless --frames 600
  exec ./build/release/korvane-headless --board --autoplay --frames 3600 --seed 1
fi
