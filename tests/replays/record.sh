#!/usr/bin/env bash
# Records the stored replays again: each NAME.kscript here is played by the real program,
# headless, in a fresh save folder (its "#frames" and "#args" header lines as for the screen
# scripts), and the replay its expedition left in the store becomes NAME.replay.
#   tests/replays/record.sh build/release/korvane-headless
# Run it when a change of the rules is meant to change how these runs end.
set -euo pipefail
program="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
for script in "$here"/*.kscript; do
  name="$(basename "$script" .kscript)"
  work="$(mktemp -d)"
  frames=3000 args=()
  while IFS= read -r line; do
    case "$line" in
      "#frames "*) frames="${line#\#frames }" ;;
      "#args "*) read -r -a more <<<"${line#\#args }"; args+=("${more[@]}") ;;
    esac
  done <"$script"
  env LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= KORVANE_DEV_SAVE="$work/save" XDG_DATA_HOME="$work/xdg" \
    SDL_AUDIODRIVER=dummy "$program" --headless --frames "$frames" "${args[@]}" --script-file "$script" >"$work/out.txt" 2>&1 ||
    { cat "$work/out.txt"; echo "$name: the recording run failed" >&2; exit 1; }
  replays=("$work"/save/Replay_*)
  [ "${#replays[@]}" -eq 1 ] && [ -f "${replays[0]}" ] || { echo "$name: the run left no replay" >&2; exit 1; }
  cp "${replays[0]}" "$here/$name.replay" && chmod 644 "$here/$name.replay"
  echo "$name.replay: $(grep -o '"end":{[^}]*' "$here/$name.replay" | head -c 200)"
  rm -rf "$work"
done
