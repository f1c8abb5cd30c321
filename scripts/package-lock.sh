# Runs an apt-get command, waiting while another package manager holds the lock: a fresh machine
# often runs its own updates at first boot, and failing then would leave a half-installed machine.
# Sourced by install-deps.sh; tests source it with a stand-in apt-get.
#   KORVANE_LOCK_WAIT   seconds to wait for the lock at most (default 1200)
#   KORVANE_LOCK_POLL   seconds between two tries (default 5)

run_waiting_for_lock() {
  local waited=0 limit="${KORVANE_LOCK_WAIT:-1200}" poll="${KORVANE_LOCK_POLL:-5}" log status told=0 errexit=0
  [[ $- == *e* ]] && errexit=1
  log="$(mktemp)"
  while true; do
    # DPkg::Lock::Timeout makes the install itself wait for dpkg; the lists lock of an update
    # does not honour it, so a lock message is also retried here.
    set +e
    "$@" -o DPkg::Lock::Timeout=60 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    [ "$errexit" -eq 1 ] && set -e
    if [ "$status" -eq 0 ]; then rm -f "$log"; return 0; fi
    if ! grep -q -E 'Could not get lock|Unable to lock|Unable to acquire the dpkg frontend lock|is another process using it' "$log"; then
      rm -f "$log"
      return "$status"
    fi
    if awk -v w="$waited" -v l="$limit" 'BEGIN { exit !(w >= l) }'; then
      echo "The package manager stayed busy for ${limit} s; try again when it is done." >&2
      rm -f "$log"
      return "$status"
    fi
    [ "$told" -eq 1 ] || echo "Another package manager is running (often the machine's own updates): waiting for it..." >&2
    told=1
    sleep "$poll"
    waited=$(awk -v w="$waited" -v p="$poll" 'BEGIN { print w + p }')
  done
}
