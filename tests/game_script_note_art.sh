#!/usr/bin/env bash
# The default notes as a player sees them, headless: song1 in bot play with
# a shot every quarter second of music from 1.5 to 7 s (notes-bot-play.txt).
# Checked from outside: exit 0, no error line, no shot with more than 1 %
# plain white in the play field (0..539 x 190..660: the notes are drawn in
# their lanes' colours), the player's lane-0 note purple with its dark
# arrow on its way at 2 s, and at 4.5 s the opponent's lane-1 note dark
# inside its blue outline; at 2 s the score line's text over the note
# that passes under it.
#   game_script_note_art.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

script_run 40 notes-bot-play.txt --scene Game --song song1 --bot-play
times="1.5 1.75 2 2.25 2.5 2.75 3 3.25 3.5 3.75 4 4.25 4.5 4.75 5 5.25 5.5 5.75 6 6.25 6.5 6.75 7"
pictures=""
for t in $times; do pictures+=" notes-$t.png"; done
expect_pictures $pictures
for t in $times; do
  expect_shows "notes-$t.png" "no plain white note at $t s" 0 190 539 660 1 1 1 0 0.01
done
# The player's lane-0 note (x 18..114, y 565..645 at 2 s): filled purple
# round its dark arrow.
expect_shows notes-2.png "the player's purple note" 20 568 112 642 0.75 0.35 0.9 0.25
expect_shows notes-2.png "its dark arrow" 20 568 112 642 0.2625 0.1225 0.315 0.1
# The opponent's lane-1 note (x 150..240, y 560..650 at 4.5 s): dark inside
# its lane's blue outline, not filled.
expect_shows notes-4.5.png "the opponent's blue outline" 150 560 240 650 0.3 0.75 1.0 0.1 0.45
expect_shows notes-4.5.png "the opponent's dark inside" 150 560 240 650 0.072 0.18 0.24 0.3
# The HUD is drawn over the notes: at 2 s the player's lane-2 note passes
# under the score line (x 290..385, y 40..62 lies inside the note), and the
# line's white text still shows on it.
expect_shows notes-2.png "the lane-2 note under the score line" 290 40 385 62 0.35 0.9 0.45 0.2
expect_shows notes-2.png "the score line's text over that note" 290 40 385 62 1 1 1 0.08
cat "$out/stdout"
echo "script note art ok"
