#!/usr/bin/env bash
# Bot play of "song1" on normal in the game scene, headless on a fresh data
# folder: the bot plays every note of the player to the result scene, the
# result line shows a perfect game that scored nothing, nothing logs an
# error and the last frame is written.
#
# The player's must-touch boxes of song1, by hand from content/Level/song1.json:
# a note's side comes from its section and its id (ids 0-3 sing for the side
# the section's mustHitSection names; the reader keeps the [4500, 5] note on
# the opponent's side, and the [5500, -1] note is an event, not a box).
#   section 1 (not must-hit): 0.0 0.5 1.0 1.5           opponent
#   section 2 (must-hit):     2.0 2.5 3.0 3.5           player  4
#   section 3 (not must-hit): 4.0 4.5 5.0 (5.5 event)   opponent
#   section 4 (must-hit):     6.0 (0.3 s) 6.5 (0.5 s) 7.0 7.0 7.5 "alt"  player  5
#   section 5 (must-hit):     8.0 8.4 (1 s) 9.2         player  3
# N = 4 + 5 + 3 = 12, each a PERFECT; bot play adds no score.
#   game_bot_play_run.sh <game> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
game="$1"
probe="$(readlink -f "$2")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --bot-play --seconds 40 --data-dir "$out/data" \
  --screenshot "$out/shot.png" >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stdout"
fail() { echo "$1"; cat "$out/stderr"; exit 1; }
[ $status -eq 0 ] || fail "game exited with $status"
# The closing scene line; a run on the result scene prints its result line after it.
last=$(grep "^scene: " "$out/stdout" | tail -n 1)
case "$last" in
  "scene: GameResult frames: "*) ;;
  *) fail "the run did not end on the result scene: $last" ;;
esac
expected="Game result: WIN perfect 12 good 0 cool 0 bad 0 miss 0 score 0 accuracy 100 top 1"
results=$(grep -c "Game result: " "$out/stderr")
[ "$results" -eq 1 ] || fail "expected one result line, found $results"
grep -qxF "[info] $expected" "$out/stderr" || fail "no line \"$expected\""
grep -q "^result: VICTORY | " "$out/stdout" || fail "no result line"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
[ -s "$out/shot.png" ] || fail "no screenshot"
expect_shows shot.png "VICTORY" 165 95 374 144 0.984 0.937 0.451 0.12
echo "bot play run ok"
