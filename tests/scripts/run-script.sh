#!/usr/bin/env bash
# Runs one screen script against the real program, headless, in a fresh save folder:
#   run-script.sh PROGRAM SCRIPT WORKDIR
# The script's own header lines set up the run (see README.md): "#frames N", "#env NAME=VALUE",
# "#args OPTIONS", "#expect-status N". The test passes when the program's exit status is the
# expected one (0 unless told).
set -uo pipefail
program="$1" script="$2" work="$3"
rm -rf "$work" && mkdir -p "$work"

frames=3000 status=0 args=()
# A clean locale unless the script names one: the first start then speaks English.
envs=(LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=)
while IFS= read -r line; do
  case "$line" in
    "#frames "*) frames="${line#\#frames }" ;;
    "#env "*) envs+=("${line#\#env }") ;;
    "#args "*) read -r -a more <<<"${line#\#args }"; args+=("${more[@]}") ;;
    "#expect-status "*) status="${line#\#expect-status }" ;;
  esac
done <"$script"

env "${envs[@]}" KORVANE_DEV_SAVE="$work/save" XDG_DATA_HOME="$work/xdg" SDL_AUDIODRIVER=dummy \
  "$program" --headless --frames "$frames" "${args[@]}" --script-file "$script" >"$work/out.txt" 2>&1
got=$?
if [ "$got" -ne "$status" ]; then
  cat "$work/out.txt"
  echo "$(basename "$script"): exit status $got, expected $status" >&2
  exit 1
fi
grep -E '^\[E\]|script: (step|finished)' "$work/out.txt" | tail -5
rm -rf "$work"
