#!/usr/bin/env bash
# Free play in the note-up direction, headless from the start-up loader on a
# fresh data folder (the note-up tab unlocked): mode select's free play,
# song1's "Up" tab and play button into "GameDownToUp", every player note
# pressed on the bottom tap area as it rises to the top line, the notes
# drawn between the two tap areas, and the won result.
#   game_script_noteup.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
echo '{"IGTSGIFT": 0, "ISLOCKNTUP": 0}' >"$out/data/remote_config.json"

script_run 90 noteup-play.txt
expect_scenes "Startup Home ModeSelect2 LevelSelect2 GameDownToUp GameResult"
grep -Eq "^selection: mode FreePlayNoteUp song song1( |$)" "$out/stdout" || fail "no note-up selection line"
grep -Eq "^result: VICTORY \|.*\| \+20$" "$out/stdout" || fail "no won result line with its coins"
grep -Eq "Game result: WIN perfect [1-9][0-9]* .*miss 0 " "$out/stderr" || fail "not a win with perfects and no miss"
expect_pictures noteup-game.png
# The rising notes (their lanes' shades) between the bottom tap area (its receptors
# from y 670) and the top line (its receptors down to y 212); the bottom
# receptors still drawn.
expect_notes noteup-game.png "notes between the tap areas" 0 230 539 650 0.01
expect_shows noteup-game.png "the bottom tap area's first lane" 15 672 118 775 0.36 0.17 0.43 0.9
cat "$out/stdout"
echo "script note-up ok"
