#!/usr/bin/env bash
# The character-test scene and the customisation view end to end, headless,
# from the start-up loader: mode select, the character-test scene and back,
# the map list (song1's stage previewed and unlocked with coins), the song
# list (song1's row unlocked by the local rewarded ad), then free play and
# song1's game on the chosen stage with the chosen music. Checked
# from outside: exit 0, no error line, the scene lines in order, the
# selection line, the unlock events and the pictures.
#   game_script_customisation.sh <game> <scripts folder>
set -u
game="$(readlink -f "$1")"
scripts="$(readlink -f "$2")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $1"; echo "--- stdout"; cat "$out/stdout"; echo "--- errors and warnings"; grep -v "^\[info\]" "$out/stderr"; exit 1; }

mkdir -p "$out/data"
# No tutorial game after the first home visit; a chosen map and song apply.
echo '{"IGTSGIFT": 0, "CUSTOMMOS": 1}' >"$out/data/remote_config.json"
(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --seconds 90 --data-dir "$out/data" \
  --input-script "$scripts/select-customisation.txt" >"$out/stdout" 2>"$out/stderr")
status=$?
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -q "input script: line" "$out/stderr" && fail "a script line failed or never completed"

scenes="$(sed -n 's/.*input script: scene \(.*\)$/\1/p' "$out/stderr" | tr '\n' ' ')"
[ "$scenes" = "Startup Home ModeSelect2 CharacterSelect ModeSelect2 LevelSelect2 Game " ] || fail "scenes: $scenes"

grep -Eq "^selection: mode FreePlay song song1 difficulty normal swap 0 player1 1 map song1 custom-map 1 music song1( |$)" \
  "$out/stdout" || fail "no selection line for song1 on the chosen stage with the chosen music"

for event in "Game:MAP-CharacterUnlock:song1" "Game:SONG-CharacterUnlock:song1"; do
  grep -q "\"$event\"" "$out/data/analytics.jsonl" || fail "no analytics event $event"
done

for picture in charactertest.png maps.png songs.png game.png; do
  [ "$(head -c 8 "$out/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "$picture is missing or not a PNG"
done
cat "$out/stdout"
echo "script customisation ok"
