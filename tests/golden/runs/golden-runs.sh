#!/usr/bin/env bash
# Runs the golden cases (cases.txt beside this file) with PROGRAM and compares each run's lines with
# its stored NAME.txt, or (--write) stores them:
#   golden-runs.sh PROGRAM [--write]
# A run's lines are everything it prints to stdout except the "speed:" line (wall time and ratio).
set -uo pipefail
program="$1" mode="${2:-check}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
failures=0
while read -r name args; do
  case "$name" in ''|'#'*) continue ;; esac
  read -r -a options <<<"$args"
  got="$(env LANG=C.UTF-8 LANGUAGE= LC_ALL= "$program" "${options[@]}" 2>/dev/null | grep -v '^speed:')"
  status=${PIPESTATUS[0]}
  if [ "$mode" = "--write" ]; then
    printf '%s\n' "$got" >"$here/$name.txt"
    echo "wrote $name.txt ($(wc -l <"$here/$name.txt") lines)"
    continue
  fi
  if [ ! -f "$here/$name.txt" ]; then
    echo "FAIL $name: no stored $name.txt (scripts/golden-regenerate.sh writes it)"
    failures=$((failures + 1))
  elif ! drift="$(diff -u "$here/$name.txt" <(printf '%s\n' "$got"))"; then
    # Kept in memory, not in a shared file: two checks (or two checkouts) may run at once.
    echo "FAIL $name: the run drifted from $name.txt (exit status $status):"
    printf '%s\n' "$drift"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
done <"$here/cases.txt"
exit "$failures"
