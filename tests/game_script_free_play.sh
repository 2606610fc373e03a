#!/usr/bin/env bash
# The selection screens end to end, headless, from the start-up loader: the
# home screen's play button, the mode-select screen (difficulty one step up,
# to hard, then free play), the song list (character 2 on song1's row, which
# plays the local provider's rewarded ad, then song1's play button) and the
# game scene. Checked from outside: exit 0, no error line, the scene lines
# in order, the selection line, the analytics events and the pictures.
#   game_script_free_play.sh <game> <scripts folder>
set -u
game="$(readlink -f "$1")"
scripts="$(readlink -f "$2")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $1"; echo "--- stdout"; cat "$out/stdout"; echo "--- errors and warnings"; grep -v "^\[info\]" "$out/stderr"; exit 1; }

mkdir -p "$out/data"
# No tutorial game after the first home visit: play leads to mode select.
echo '{"IGTSGIFT": 0}' >"$out/data/remote_config.json"
(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --seconds 60 --data-dir "$out/data" \
  --input-script "$scripts/select-free-play.txt" >"$out/stdout" 2>"$out/stderr")
status=$?
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -q "input script: line" "$out/stderr" && fail "a script line failed or never completed"

scenes="$(sed -n 's/.*input script: scene \(.*\)$/\1/p' "$out/stderr" | tr '\n' ' ')"
[ "$scenes" = "Startup Home ModeSelect2 LevelSelect2 Game " ] || fail "scenes: $scenes"

grep -Eq "^selection: mode FreePlay song song1 difficulty hard swap 1 player1 1( |$)" "$out/stdout" ||
  fail "no selection line for song1 on hard with character 2"

for event in "INavigationMenu:click:FreePlay" "SwapCharacter:Unlock:song1" "FreePlay:PlaySong:song1" \
             "FreePlay_song_index_1"; do
  grep -q "\"$event\"" "$out/data/analytics.jsonl" || fail "no analytics event $event"
done

for picture in home.png modeselect.png songlist.png game.png; do
  [ "$(head -c 8 "$out/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "$picture is missing or not a PNG"
done
cat "$out/stdout"
echo "script free play ok"
