#!/usr/bin/env bash
# Runs every fuzz target for SECONDS, all at once, each in one process:
#   scripts/fuzz.sh SECONDS [TARGET...]     (targets: csv_tables json_tables layouts save_records graphs)
# Builds the fuzz preset (clang, libFuzzer, address and undefined-behaviour sanitizers), seeds
# each corpus from the game's own files (assets, freshly saved records) plus fuzz/corpus and
# fuzz/regressions, and restarts a target after a finding until its time is up.
# Output under build/fuzz/run/: corpus/<target>/ (grown corpus), findings/<target>/ (crash-*,
# timeout-*, oom-*: copy each, once mended, into fuzz/regressions/<target>/), logs/<target>.log.
# A summary of executions and findings per target is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] && [[ "$1" =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh SECONDS [TARGET...]" >&2; exit 2; }
SECONDS_TOTAL=$1; shift
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(csv_tables json_tables layouts save_records graphs)

scripts/install-deps.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target korvane_fuzz_replay "${TARGETS[@]/#/fuzz_}"

RUN=build/fuzz/run
BIN=build/fuzz/fuzz
export KORVANE_ASSETS="$PWD/assets"
# The private asset copies the table targets rewrite per input: in memory where there is room.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

fuzz_one() {
  local t=$1 corpus=$RUN/corpus/$1 findings=$RUN/findings/$1 log=$RUN/logs/$1.log
  mkdir -p "$corpus" "$findings" "$fuzz_dir/corpus/$t" "$fuzz_dir/regressions/$t"
  "$BIN/korvane_fuzz_replay" "$t" --write-seeds "$corpus" >/dev/null
  : >"$log"
  local end=$(( $(date +%s) + SECONDS_TOTAL )) left
  while left=$(( end - $(date +%s) )); [ "$left" -gt 0 ]; do
    # A finding ends the run; the next one starts on the grown corpus with the time left.
    "$BIN/fuzz_$t" -max_total_time="$left" -timeout=10 -rss_limit_mb=2048 -max_len=131072 -print_final_stats=1 \
      -dict=fuzz/json.dict -artifact_prefix="$findings/" \
      "$corpus" "$fuzz_dir/corpus/$t" "$fuzz_dir/regressions/$t" >>"$log" 2>&1 || true
  done
}

fuzz_dir=fuzz
mkdir -p "$RUN/logs"
for t in "${TARGETS[@]}"; do fuzz_one "$t" & done
wait

printf '%-14s %14s %9s %8s\n' target executions findings corpus
for t in "${TARGETS[@]}"; do
  execs=$(awk '/stat::number_of_executed_units/ {s += $2} END {print s + 0}' "$RUN/logs/$t.log")
  found=$(find "$RUN/findings/$t" -type f | wc -l)
  size=$(find "$RUN/corpus/$t" -type f | wc -l)
  printf '%-14s %14s %9s %8s\n' "$t" "$execs" "$found" "$size"
done
