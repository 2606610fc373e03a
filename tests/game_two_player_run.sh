#!/usr/bin/env bash
# Plays "song1" in the two-player battle scene with tests/scripts/
# two-player-game.txt, headless on a fresh data folder, and checks the run
# from outside: exit 0, no error in the log, the song-finished activity of
# the TwoJiver mode, the run ending on "TwoJiverGameResult" with the match
# line right after the closing scene line (the first player, who hit every
# note of the bottom half, wins; both scored; the second side missed), and
# the pictures of both halves. Then a match nobody touches: its record is
# the first player's side (accuracy 0, eleven misses), which collects
# neither "Clear Song One" (fewer than 3 misses) nor "Flawless".
#   game_two_player_run.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

script_run 25 two-player-game.txt --scene GameTwoJiver --song song1
grep -q "PushFinishedGameActivity: accuracy: .*, game mode TwoJiver, " "$out/stderr" || fail "no song-finished activity of the TwoJiver mode"
grep -q "^scene: TwoJiverGameResult " "$out/stdout" || fail "the run did not end on TwoJiverGameResult"
expect_first_player_win "Player 1"
echo "$match"
[ "$(match_value first miss)" -eq 0 ] || fail "first misses $(match_value first miss), expected 0"
expect_pictures battle-top.png battle.png
# Each hit's PERFECT rating on the half that hit it, none on the other; the
# health bar between the halves' lines.
expect_shows battle-top.png "the top half's PERFECT" 225 168 330 192 1 0.851 0.251 0.15
expect_shows battle-top.png "no PERFECT on the bottom half" 215 740 325 768 1 0.851 0.251 0 0.01
expect_shows battle.png "the bottom half's PERFECT" 215 740 325 768 1 0.851 0.251 0.15
expect_shows battle.png "the health bar's red" 40 897 440 923 0.851 0.302 0.302 0.1

rm -rf "$out/data" && mkdir -p "$out/data"
(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene GameTwoJiver --song song1 --seconds 30 \
  --data-dir "$out/data" >"$out/stdout" 2>"$out/stderr")
[ $? -eq 0 ] || fail "the untouched match exited with an error"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log of the untouched match"
grep -q "PushFinishedGameActivity: accuracy: 0, miss 12, .*, game mode TwoJiver, " "$out/stderr" ||
  fail "the untouched match's record is not the first player's side"
for achievement in clear_song1_normal flawless_song1; do
  grep -q "OnCollectedAchievement:$achievement\"" "$out/data/analytics.jsonl" && fail "the untouched match collected $achievement"
done
echo "PASS"
