#!/usr/bin/env bash
# The developer scene "TestCharacter" played from the keyboard by
# tests/scripts/dev-test-character.txt, headless:
#   game_dev_test_character.sh <game> <scripts folder> <png_probe>
# hold.png: LeftArrow held in hold mode, the long sing's left arrow (purple)
# on the hero's body; sing.png: 1 then UpArrow, the up arrow (green);
# miss.png: 2 then RightArrow, the miss pose's dark body without an arrow.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
script_run 10 dev-test-character.txt --scene TestCharacter
expect_pictures hold.png sing.png miss.png
arrow="220 680 330 795"
expect_shows hold.png "the held left arrow" $arrow 0.75 0.35 0.9 0.2
expect_shows hold.png "the hero's body" 175 600 365 680 0.35 0.65 1.0 0.5
expect_shows sing.png "the sung up arrow" $arrow 0.35 0.9 0.45 0.2
expect_shows sing.png "no left arrow" $arrow 0.75 0.35 0.9 0 0.01
expect_shows miss.png "the miss pose" 175 480 365 800 0.11 0.1 0.76 0.8
expect_shows miss.png "no arrow" $arrow 0.35 0.9 0.45 0 0.01
echo "hold, sing and miss shown"
