#!/usr/bin/env bash
# Plays one stored replay headless and passes when the program says it reached the recorded end:
#   run-replay.sh PROGRAM REPLAY [cut]
# With "cut" the replay is first cut in half, and the test passes when the program refuses it
# with exit status 1 and says why, having played nothing.
set -uo pipefail
program="$1" replay="$2" mode="${3:-}"
if [ "$mode" = cut ]; then
  cutfile="$(mktemp)"
  head -c "$(( $(stat -c %s "$replay") / 2 ))" "$replay" >"$cutfile"
  out="$("$program" --headless --replay "$cutfile" 2>&1)"
  got=$?
  rm -f "$cutfile"
  if [ "$got" -eq 1 ] && grep -q "is not a whole replay, so it is not played" <<<"$out" && ! grep -q "리플레이 시작" <<<"$out"; then
    echo "refused: $(grep 'is not a whole replay' <<<"$out")"
    exit 0
  fi
  echo "$out"; echo "a cut replay was not refused (exit status $got)" >&2
  exit 1
fi
out="$("$program" --headless --replay "$replay" 2>&1)"
got=$?
summary="$(grep '^replay: ' <<<"$out" | tail -1)"
if [ "$got" -eq 0 ] && grep -q "the recorded end$" <<<"$summary"; then
  echo "$summary"
  exit 0
fi
echo "$out"
echo "$(basename "$replay"): exit status $got; if a change of the rules meant this, record again with tests/replays/record.sh" >&2
exit 1
