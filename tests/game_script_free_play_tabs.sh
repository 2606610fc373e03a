#!/usr/bin/env bash
# The free-play tab row and the song-option popup end to end, headless,
# from the start-up loader: home, mode select, free play, the NEW, week and
# ALL tabs, song1's option button, the popup's difficulty to hard and its
# play with a rewarded ad, into song1's game. Checked from outside: exit 0,
# no error line, the scene lines in order, the selection line, the stored
# unlock and ad count, the analytics events and the pictures.
#   game_script_free_play_tabs.sh <game> <scripts folder>
set -u
game="$(readlink -f "$1")"
scripts="$(readlink -f "$2")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $1"; echo "--- stdout"; cat "$out/stdout"; echo "--- errors and warnings"; grep -v "^\[info\]" "$out/stderr"; exit 1; }

mkdir -p "$out/data"
# No tutorial game after the first home visit; the song cells with options.
echo '{"IGTSGIFT": 0, "CSONGOE": 1}' >"$out/data/remote_config.json"
(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --seconds 90 --data-dir "$out/data" \
  --input-script "$scripts/free-play-tabs.txt" >"$out/stdout" 2>"$out/stderr")
status=$?
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -q "input script: line" "$out/stderr" && fail "a script line failed or never completed"

scenes="$(sed -n 's/.*input script: scene \(.*\)$/\1/p' "$out/stderr" | tr '\n' ' ')"
[ "$scenes" = "Startup Home ModeSelect2 LevelSelect2 Game " ] || fail "scenes: $scenes"

grep -Eq "^selection: mode FreePlay song song1 difficulty hard swap 0( |$)" "$out/stdout" ||
  fail "no selection line for song1 on hard without the swap"

# The preference store (SQLite, its table "prefs") holds the unlock and the ad count.
command -v sqlite3 >/dev/null || fail "the sqlite3 tool is needed to read the preference store"
store="$out/data/prefs.sqlite"
[ -f "$store" ] || fail "no preference store in the data folder"
value() { sqlite3 "$store" "SELECT value FROM prefs WHERE key = '$1';" 2>/dev/null; }
for pair in "SongOption-FreePlay-song1=1" "ads_song_FreePlay_song1=1"; do
  key="${pair%=*}"
  [ "$(value "$key")" = "${pair#*=}" ] || fail "store: $key is '$(value "$key")', expected ${pair#*=}"
done

for event in "FreePlay:WatchAds:song1" "FreePlay:PlaySong:song1"; do
  grep -q "\"$event\"" "$out/data/analytics.jsonl" || fail "no analytics event $event"
done

for picture in tabs-all.png tabs-new.png tabs-week.png song-option.png; do
  [ "$(head -c 8 "$out/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "$picture is missing or not a PNG"
done
cat "$out/stdout"
echo "script free play tabs ok"
