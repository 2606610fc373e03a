#!/usr/bin/env bash
# The first launch of a fresh install, headless, from the start-up loader:
# remote configuration names the tutorial song, the input script skips the
# intro and presses the home screen's play button, and the tutorial game is
# carried through its tap, opponent-note, long-note and wrong-tap lessons
# (each dialogue box tapped on to its end) to the next tap lesson, where it
# waits. Checked from outside: exit 0, no error or failed line, the scene
# and play lines, the lessons in order, what the pictures show (the
# dialogue box's frame behind its text and the speaker's face, clear of the
# lane markers; the waiting lesson's hand).
#   game_script_tutorial.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

# The tutorial song on: the first launch plays it.
echo '{"TUTOSID": "tutorial"}' >"$out/data/remote_config.json"
script_run 40 tutorial-first-launch.txt --screenshot "$out/tutorial.png"
grep -q "^scene: Game frames: 2400$" "$out/stdout" || fail "the run did not end in Game at frame 2400"
grep -A1 "^scene: " "$out/stdout" | tail -n 1 | grep -q "^play: state PAUSE_TUTORIAL " ||
  fail "the play line does not say PAUSE_TUTORIAL"
lessons="$(sed -n 's/.*Tutorial lesson: //p' "$out/stderr" | uniq | tr '\n' ' ')"
[ "$lessons" = "tap opponent-note long-note wrong-tap tap " ] || fail "lessons: $lessons"
[ "$(grep -c "Tutorial lesson: tap" "$out/stderr")" -eq 3 ] || fail "not three tap lessons (two passed, one waiting)"
expect_pictures tutorial.png tutorial-dialogue.png
# Pixels of the 540x960 frame. The opponent-note dialogue: the box over the
# upper screen (10..530 x 125..295) with its frame's cream rim, the frame's
# field behind the text and the opponent's face at its left; nothing of the
# box on the lane markers (12..526 x 669..777).
expect_shows tutorial-dialogue.png "the frame's rim" 10 125 530 295 0.98 0.92 0.75 0.05
expect_shows tutorial-dialogue.png "the frame behind the text" 140 150 400 270 0.17 0.12 0.28 0.8
expect_shows tutorial-dialogue.png "the opponent's face" 33 165 123 255 0.45 0.2 0.25 0.5
expect_shows tutorial-dialogue.png "the lane markers clear of the rim" 12 669 526 777 0.98 0.92 0.75 0 0
expect_shows tutorial-dialogue.png "the lane markers clear of the frame" 12 669 526 777 0.17 0.12 0.28 0 0
# The waiting lesson's hand over the first lane.
expect_shows tutorial.png "the lesson's hand" 15 675 120 770 1 0.859 0.702 0.2
cat "$out/stdout"
echo "script tutorial ok"
