#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test. Safe to run again.
# --fuzz: also what scripts/fuzz.sh needs.
set -euo pipefail
. "$(dirname "$0")/package-lock.sh"

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  nlohmann-json3-dev libfmt-dev libspdlog-dev libsqlite3-dev libsodium-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-nanum fonts-dejavu-core fonts-noto-color-emoji
  timgm6mb-soundfont libfluidsynth3
)
# fonts-nanum: Hangul; fonts-dejavu-core: the Latin, Greek and Cyrillic letters Nanum lacks (Ä, Å, Ã);
# fonts-noto-color-emoji: emoji in names. The game finds each through fontconfig.

# scripts/fuzz.sh also needs clang with its libFuzzer and sanitizer runtimes (not ./test.sh).
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  run_waiting_for_lock apt-get update -q && run_waiting_for_lock apt-get install -y -q "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run_waiting_for_lock sudo apt-get update -q &&
    run_waiting_for_lock sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  run_waiting_for_lock sudo apt-get update -q && run_waiting_for_lock sudo apt-get install -y "${missing[@]}"
else
  echo "Cannot install packages (not root, no sudo). Run this, then try again:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
