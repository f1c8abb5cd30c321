#!/usr/bin/env bash
# The install step waits while another package manager holds the lock, and still fails at once on
# any other error. A stand-in apt-get reports the lock for its first tries.
set -uo pipefail
. "$(dirname "$0")/../../scripts/package-lock.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export KORVANE_LOCK_POLL=0.05 KORVANE_LOCK_WAIT=5
failures=0
check() { if [ "$1" != "$2" ]; then echo "FAIL: $3 (got $1, expected $2)"; failures=$((failures + 1)); fi; }

# Busy for two tries, then done: the command succeeds after waiting.
busy_then_free() {
  local n; n=$(cat "$work/tries" 2>/dev/null || echo 0); echo $((n + 1)) >"$work/tries"
  if [ "$n" -lt 2 ]; then echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)"; return 100; fi
  echo "Reading package lists... Done"
}
out="$(run_waiting_for_lock busy_then_free update 2>&1)"; status=$?
check "$status" 0 "a lock that frees up is waited for"
check "$(cat "$work/tries")" 3 "tried until the lock was free"
case "$out" in *"waiting for it"*) ;; *) echo "FAIL: the wait is not told"; failures=$((failures + 1)) ;; esac

# Any other failure is not retried.
rm -f "$work/tries"
broken() { local n; n=$(cat "$work/tries" 2>/dev/null || echo 0); echo $((n + 1)) >"$work/tries"; echo "E: Unable to locate package nosuch"; return 100; }
run_waiting_for_lock broken install nosuch >/dev/null 2>&1; status=$?
check "$status" 100 "another failure keeps its status"
check "$(cat "$work/tries")" 1 "another failure is not retried"

# A lock that never frees up: it gives up after the limit, with the lock's status.
always_busy() { echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 1 (unattended-upgr)"; return 100; }
KORVANE_LOCK_WAIT=0.2 run_waiting_for_lock always_busy install x >/dev/null 2>&1; status=$?
check "$status" 100 "a lock held for good ends the wait"

# The option that makes dpkg itself wait is passed on.
args_of() { echo "$*" >"$work/args"; }
run_waiting_for_lock args_of install x >/dev/null 2>&1
case "$(cat "$work/args")" in *"DPkg::Lock::Timeout="*) ;; *) echo "FAIL: no DPkg::Lock::Timeout"; failures=$((failures + 1)) ;; esac

[ "$failures" -eq 0 ] && echo "package lock: all checks held"
exit "$failures"
