#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed program headless from
# another folder, without KORVANE_ASSETS: it must find its assets beside itself.
#   install-test.sh BUILD_DIR
set -uo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
for f in bin/korvane share/korvane/Localization/Shell.csv share/korvane/UI/BaseUI/TitleUI.json \
         share/applications/korvane.desktop share/icons/hicolor/scalable/apps/korvane.svg; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
grep -q '^Exec=korvane$' "$prefix/share/applications/korvane.desktop" || fail "the desktop entry does not start korvane"
grep -q '^Icon=korvane$' "$prefix/share/applications/korvane.desktop" || fail "the desktop entry names no icon"

cd "$prefix"
unset KORVANE_ASSETS
export KORVANE_DEV_SAVE="$prefix/save" XDG_DATA_HOME="$prefix/xdg" SDL_AUDIODRIVER=dummy
check="$("$prefix/bin/korvane" --check-data)"; status=$?
[ "$status" -eq 0 ] || { echo "$check"; fail "the installed assets do not pass --check-data"; }
echo "$check" | tail -1 | grep -q "^$prefix/share/korvane: 0 problems" || fail "--check-data read $(echo "$check" | tail -1)"
out="$("$prefix/bin/korvane" --headless --frames 120 --script 'expect window TitleUI; expect text CreateTitle Create a Profile' 2>&1)"
status=$?
[ "$status" -eq 0 ] || { echo "$out"; fail "the installed program did not run (status $status)"; }
echo "$out" | grep -q '^\[E\]' && { echo "$out"; fail "the installed program logged errors"; }
echo "installed program: runs from $prefix"
