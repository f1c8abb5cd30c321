#!/usr/bin/env bash
# Rewrites the golden runs under tests/golden/runs/ when a change to the rules or the content is
# intended (a content tuning, a new rule): builds the release build, runs every case of
# tests/golden/runs/cases.txt and stores its lines. Look at `git diff tests/golden/runs` before
# committing: every changed line should be one the change explains.
#   scripts/golden-regenerate.sh [BUILD_DIR]     (default: build/release)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
if [ "$build" = "$root/build/release" ]; then
  (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target korvane-headless)
fi
program="$build/korvane-headless"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }
KORVANE_ASSETS="$root/assets" bash "$root/tests/golden/runs/golden-runs.sh" "$program" --write
# A second pass must agree with what was written: a run that does not repeat itself is no golden run.
KORVANE_ASSETS="$root/assets" bash "$root/tests/golden/runs/golden-runs.sh" "$program"
