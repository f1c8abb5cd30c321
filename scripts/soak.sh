#!/usr/bin/env bash
# The sanitizer soak: seeded headless expeditions (`--spot N --autoplay --seed S --check`, spots 1-5
# in turn, seed S = run / 5 + 1) under the address and undefined-behaviour sanitizers, each checking
# the board's invariants every frame and reporting its pools' peak sizes; every tenth run also plays
# its seed through the whole game with a fresh save store (`--resume`). A run fails on a non-zero
# exit, a sanitizer report or leak, or a broken invariant. Prints the figures; exit status 1 when
# any run failed.
# Usage: scripts/soak.sh [--runs N] [--jobs J] [--program PATH]
#   default: 1000 runs, half the cores, the asan preset's korvane-headless (configured and built first)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=1000
jobs=$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))
program=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    *) echo "soak.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
if [ -z "$program" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan --target korvane-headless >/dev/null
  program=build/asan/korvane-headless
fi
out=$(mktemp -d "${TMPDIR:-/tmp}/korvane-soak.XXXXXX")
trap 'rm -rf "$out"' EXIT
export ASAN_OPTIONS=detect_leaks=1:exitcode=23 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export program out

one() {
  local i=$1 spot=$(( $1 % 5 + 1 )) seed=$(( $1 / 5 + 1 )) rc=0
  "$program" --headless --spot "$spot" --autoplay --seed "$seed" --check >"$out/$i.out" 2>"$out/$i.err" || rc=$?
  if [ $(( i % 10 )) -eq 9 ] && [ "$rc" -eq 0 ]; then
    KORVANE_DEV_SAVE="$out/store$i" XDG_DATA_HOME="$out/xdg$i" \
      "$program" --headless --spot "$spot" --autoplay --seed "$seed" --resume --check >>"$out/$i.out" 2>>"$out/$i.err" || rc=$?
    rm -rf "$out/store$i" "$out/xdg$i"
  fi
  echo "$rc" >"$out/$i.rc"
}
export -f one
start=$(date +%s)
seq 0 $(( runs - 1 )) | xargs -P "$jobs" -I{} bash -c 'one {}'
seconds=$(( $(date +%s) - start ))

failed=0
for (( i = 0; i < runs; i++ )); do
  rc=$(cat "$out/$i.rc")
  report=$(grep -E -m1 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error|SUMMARY: ' "$out/$i.err" || true)
  broken=$(grep -E '^check: .*, [1-9][0-9]* problems' "$out/$i.out" || true)
  if [ "$rc" -ne 0 ] || [ -n "$report" ] || [ -n "$broken" ]; then
    failed=$(( failed + 1 ))
    echo "FAILED run $i (spot $(( i % 5 + 1 )), seed $(( i / 5 + 1 ))): exit $rc ${report}${broken}"
    grep -E '^check problem' "$out/$i.out" | head -3 || true
  fi
done
# Every run's peak per pool; the largest over the soak, pools above their first size named.
peaks=$(cat "$out"/*.out | grep -E '^check: ' | sed 's/.*pool peaks: //' | tr ',' '\n' | sed 's/^ *//' |
  awk '{ n = $NF; $NF = ""; sub(/ +$/, ""); if (n > peak[$0]) peak[$0] = n } END { for (p in peak) print peak[p] "\t" p }' |
  sort -rn)
frames=$(cat "$out"/*.out | grep -E '^check: ' | awk '{ f += $2 } END { print f + 0 }')
pools=$(printf '%s\n' "$peaks" | grep -c . || true)
echo "soak: $runs runs ($(( runs / 10 )) of them also through the whole game), $frames frames checked, $seconds s, program $program"
echo "pool peaks over the soak ($pools pools; the largest):"
printf '%s\n' "$peaks" | head -8 | sed 's/^/  /'
echo "$(( runs - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
