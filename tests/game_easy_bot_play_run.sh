#!/usr/bin/env bash
# Bot play of "song1" on easy, headless on a fresh data folder: the stage's
# chart events run (zoom, shake, scroll-speed change), every note is hit,
# the game ends won without a miss on the result scene, nothing logs an
# error and the last frame is written.
#   game_easy_bot_play_run.sh <game> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
game="$1"
probe="$(readlink -f "$2")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --difficulty easy --bot-play --seconds 45 \
  --data-dir "$out/data" --screenshot "$out/shot.png" >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stdout"
fail() { echo "$1"; cat "$out/stderr"; exit 1; }
[ $status -eq 0 ] || fail "game exited with $status"
grep "^scene: " "$out/stdout" | tail -n 1 | grep -q "^scene: GameResult frames: [0-9]*$" || fail "the run did not end on GameResult"
for event in Add_Camera_Zoom Screen_Shake Change_Scroll_Speed; do
  grep -q "Chart event $event " "$out/stderr" || fail "the chart event $event never ran"
done
grep "Game result: WIN " "$out/stderr" | grep -q " miss 0 " || fail "no won game without a miss"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
[ -s "$out/shot.png" ] || fail "no screenshot"
expect_shows shot.png "VICTORY" 165 95 374 144 0.984 0.937 0.451 0.12
echo "easy bot play run ok"
