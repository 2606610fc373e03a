#!/usr/bin/env bash
# Bot play of "encore", the song of real length (about two minutes, both
# tracks streamed), on hard in the game scene, headless on a fresh data
# folder: the bot plays the whole song to the result scene with every
# player note hit and none missed, and nothing logs an error. The chart
# (tools/chartgen/songs/encore.json) holds 212 player notes, each note of a
# chord counted.
#   game_long_song_bot_play_run.sh <game>
set -u
game="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song encore --difficulty hard --bot-play --seconds 200 \
  --data-dir "$out/data" >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stdout"
fail() { echo "$1"; grep -v "^\[info\]" "$out/stderr" | tail -40; exit 1; }
[ $status -eq 0 ] || fail "game exited with $status"
last=$(grep "^scene: " "$out/stdout" | tail -n 1)
case "$last" in
  "scene: GameResult frames: "*) ;;
  *) fail "the run did not end on the result scene: $last" ;;
esac
line=$(sed -n 's/^\[info\] \(Game result: .*\)$/\1/p' "$out/stderr")
echo "$line"
[ "$(printf '%s\n' "$line" | grep -c .)" -eq 1 ] || fail "expected one result line"
case "$line" in
  "Game result: WIN perfect 212 good 0 cool 0 bad 0 miss 0 "*) ;;
  *) fail "not a perfect win of every note: $line" ;;
esac
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
echo "long song bot play run ok"
