#!/usr/bin/env bash
# A custom song chosen for the next game (remote "CUSTOMMOS" 1) whose stage
# cannot be had: "song2" is not in the build and no server serves it. The
# game scene's own toast holder shows the failure, song1 plays its own
# music, and the choice is gone from the preference store.
#   game_custom_song_fail_run.sh <game>
set -u
game="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $1"; cat "$out/stdout"; grep -v "^\[info\]" "$out/stderr"; exit 1; }
command -v sqlite3 >/dev/null || fail "the sqlite3 tool is needed to write the preference store"

mkdir -p "$out/data"
echo '{"CUSTOMMOS": 1}' >"$out/data/remote_config.json"
# A first short run makes the preference store; the choice goes in after it.
SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --seconds 0.1 --data-dir "$out/data" \
  >"$out/stdout" 2>"$out/stderr" || fail "the first run failed"
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs VALUES('SONG-InUseCharacter', 'string', 'song2');" ||
  fail "could not store the custom song"

SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --seconds 5 --data-dir "$out/data" \
  >"$out/stdout" 2>"$out/stderr"
[ $? -eq 0 ] || fail "game exited with an error"
grep -qxF "[info] toast: Download custom map fail, Please turn internet connection and try again!" "$out/stderr" ||
  fail "no toast of the failed custom song"
grep -q "Can not find toast holder" "$out/stderr" && fail "the game scene has no toast holder"
grep -Eq "^selection: .* music song1$" "$out/stdout" || fail "song1's own music does not play"
grep -Eq "^play: state PLAYING " "$out/stdout" || fail "song1 does not play"
[ -z "$(sqlite3 "$out/data/prefs.sqlite" "SELECT value FROM prefs WHERE key = 'SONG-InUseCharacter';")" ] ||
  fail "the custom song is still chosen"
# The failed fetch of song2's stage is the only error.
grep "^\[error\]" "$out/stderr" | grep -v "Connection error!!!" | grep -q . && fail "unexpected errors in the log"
echo "custom song failure run ok"
