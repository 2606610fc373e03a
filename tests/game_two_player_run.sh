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
game="$(readlink -f "$1")"
scripts="$(readlink -f "$2")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $1"; echo "--- stdout"; cat "$out/stdout"; echo "--- errors and warnings"; grep -v "^\[info\]" "$out/stderr"; exit 1; }

(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene GameTwoJiver --song song1 --seconds 25 \
  --data-dir "$out/data" --input-script "$scripts/two-player-game.txt" >"$out/stdout" 2>"$out/stderr")
status=$?
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -q "PushFinishedGameActivity: mode TwoJiver " "$out/stderr" || fail "no song-finished activity of the TwoJiver mode"
grep -q "^scene: TwoJiverGameResult " "$out/stdout" || fail "the run did not end on TwoJiverGameResult"
grep -A1 "^scene: " "$out/stdout" | tail -n 1 | grep -q "^match: " || fail "no match line after the scene line"
match="$(grep "^match: " "$out/stdout")"
echo "$match"
[[ "$match" == "match: FirstPlayerWin first Player 1 "* ]] || fail "expected the first player, Player 1, to win"
# The number after a word of one side ("score 57" -> 57).
side() { sed -n "s/.* $1 \(.*\)/\1/p" <<<"$match"; }
number() { sed -n "s/^Player [12] .*$1 \(-\{0,1\}[0-9]*\).*/\1/p" <<<"$2"; }
first="$(sed -n 's/.* first \(.*\) second .*/\1/p' <<<"$match")"
second="$(side second)"
[ "$(number score "$first")" -gt 0 ] || fail "first score $(number score "$first"), expected above 0"
[ "$(number score "$second")" -gt 0 ] || fail "second score $(number score "$second"), expected above 0"
[ "$(number score "$first")" -gt "$(number score "$second")" ] || fail "the first side should lead"
[ "$(number miss "$first")" -eq 0 ] || fail "first misses $(number miss "$first"), expected 0"
[ "$(number miss "$second")" -gt 0 ] || fail "second misses $(number miss "$second"), expected above 0"
for picture in battle-top.png battle.png; do
  [ -s "$out/$picture" ] || fail "no $picture"
done
echo "PASS"
