#!/usr/bin/env bash
# The README tells the truth: every option it shows the program taking is one the program knows,
# every source folder it names exists, and every layer folder under src/ is named in it.
#   readme-test.sh SOURCE_DIR PROGRAM
set -uo pipefail
src="$1" program="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

help="$("$program" --help)"
# Options on the README's command lines that run the program.
for option in $(grep -E 'korvane|run\.sh' "$src/README.md" | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
  case "$option" in --preset|--build|--install|--prefix) continue ;; esac
  grep -q -- "$option" <<<"$help" || fail "the README shows $option, which 'korvane --help' does not list"
done
for folder in $(grep -oE '`src/[a-z/]+`' "$src/README.md" | tr -d '`' | sort -u); do
  [ -d "$src/$folder" ] || fail "the README names $folder, which does not exist"
done
for layer in "$src"/src/*/; do
  name="$(basename "$layer")"
  grep -qE "\`(src/)?$name(\`|/)" "$src/README.md" || fail "the layer src/$name is not in the README"
done
for path in $(grep -oE '`(tests|scripts|assets)/[A-Za-z0-9_./-]+`' "$src/README.md" | tr -d '`' | sort -u); do
  [ -e "$src/$path" ] || fail "the README names $path, which does not exist"
done
# The benchmarks are programs of the build, beside the game.
build="$(dirname "$program")"
for path in $(grep -oE '`(\./build/release/)?bench/[A-Za-z0-9_./-]+`' "$src/README.md" | tr -d '`' | sed 's#^\./build/release/##' | sort -u); do
  [ -e "$build/$path" ] || fail "the README names the benchmark $path, which the build does not make"
done
[ "$failures" -eq 0 ] && echo "README: every option, folder and layer it names is real"
exit "$failures"
