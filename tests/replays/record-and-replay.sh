#!/usr/bin/env bash
# Records every run of tests/replays/*.kscript afresh into a scratch copy of the folder and
# plays each new replay back: the recording and the playback of today's game agree.
#   record-and-replay.sh PROGRAM
set -euo pipefail
program="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$here"/*.kscript "$here"/record.sh "$here"/run-replay.sh "$work"/
bash "$work/record.sh" "$program" >/dev/null
for replay in "$work"/*.replay; do bash "$work/run-replay.sh" "$program" "$replay"; done
