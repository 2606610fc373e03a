#!/usr/bin/env bash
# Plays "song1" in the two-player battle scene with tests/scripts/
# two-player-game.txt, headless on a fresh data folder, and checks the run
# from outside: exit 0, no error in the log, the song-finished activity of
# the TwoJiver mode, the run ending on "TwoJiverGameResult" with the match
# line right after the closing scene line (the first player, who hit every
# note of the bottom half, wins; both scored; the second side missed), and
# the pictures of both halves.
#   game_two_player_run.sh <game> <scripts folder>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"

(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene GameTwoJiver --song song1 --seconds 25 \
  --data-dir "$out/data" --input-script "$scripts/two-player-game.txt" >"$out/stdout" 2>"$out/stderr")
status=$?
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -q "PushFinishedGameActivity: accuracy: .*, game mode TwoJiver, " "$out/stderr" || fail "no song-finished activity of the TwoJiver mode"
grep -q "^scene: TwoJiverGameResult " "$out/stdout" || fail "the run did not end on TwoJiverGameResult"
expect_first_player_win "Player 1"
echo "$match"
[ "$(match_value first miss)" -eq 0 ] || fail "first misses $(match_value first miss), expected 0"
for picture in battle-top.png battle.png; do
  [ -s "$out/$picture" ] || fail "no $picture"
done
echo "PASS"
