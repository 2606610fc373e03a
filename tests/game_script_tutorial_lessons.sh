#!/usr/bin/env bash
# The first launch's tutorial game played through its first lessons,
# headless from the start-up loader on a fresh data folder
# (tests/scripts/tutorial-lessons.txt): the tap lesson, a note hit on time,
# the opponent-note dialogue tapped through and the long-note dialogue
# tapped away. A tap on a dialogue box presses no lane, so the game stands
# at one COOL (the tap lesson's stopped note), one PERFECT, no miss and two
# hits' health (15 + 2).
#   game_script_tutorial_lessons.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
echo '{"TUTOSID": "tutorial"}' >"$out/data/remote_config.json"

script_run 40 tutorial-lessons.txt
expect_scenes "Startup Home Game"
grep -A1 "^scene: Game " "$out/stdout" | tail -n 1 |
  grep -qx "play: state PLAYING score [0-9]* combo 2 perfect 1 good 0 cool 1 bad 0 miss 0 health 17/30" ||
  fail "the play line is not one COOL, one PERFECT and no miss at 17/30"
for lesson in tap opponent-note long-note; do
  [ "$(grep -c "Tutorial lesson: $lesson$" "$out/stderr")" -eq 1 ] || fail "the $lesson lesson did not start once"
done
grep -q "Tutorial lesson: wrong-tap" "$out/stderr" && fail "a dialogue tap was taken for a wrong tap"
expect_pictures tutorial-opponent-dialogue.png tutorial-long-note-dialogue.png
# The long note waits in lane 3, its red body up the lane, while its
# lesson's dialogue is open.
expect_notes tutorial-long-note-dialogue.png "the waiting long note" 425 350 515 600 0.2
expect_shows tutorial-long-note-dialogue.png "its red body" 425 350 515 600 0.85 0.34 0.34 0.15
echo "script tutorial lessons ok"
