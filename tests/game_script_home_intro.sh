#!/usr/bin/env bash
# The first launch's intro over the home screen, headless, from the
# start-up loader on a fresh data folder: while it plays nothing of the home
# screen shows (no Play button's green), Skip is reached, and after it the
# home screen is whole again. Checked from outside: exit 0, no error or
# failed line, the pictures.
#   game_script_home_intro.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

script_run 30 home-intro.txt
expect_scenes "Startup Home"
expect_pictures home-intro.png home-after-intro.png
# Pixels of the 540x960 frame: the Play button's disc fills 190..350 x 480..640.
expect_shows home-intro.png "no Play button over the intro" 190 480 350 640 0.06 0.55 0.26 0 0.01
expect_shows home-after-intro.png "the Play button" 190 480 350 640 0.06 0.55 0.26 0.25
echo "script home intro ok"
