#!/usr/bin/env bash
# Mode select's story sub-screen has a way out, headless, from the start-up
# loader on a fresh data folder with the two-player mode open ("TFMUW" -1):
# the week map's node takes its tap (the achievement list stays closed, its
# button hidden under the sub-screen), the sub-screen is remembered over a
# visit home, and its Back shows the mode buttons again, forgets it and
# leads on to the two-player list. Checked from outside: exit 0, no error
# or failed line, the scenes, the logged states, the pictures and the
# stored sub-screen.
#   game_script_mode_select.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
echo '{"IGTSGIFT": 0, "TFMUW": -1}' >"$out/data/remote_config.json"

script_run 60 mode-select-back.txt
expect_scenes "Startup Home ModeSelect2 Home ModeSelect2 LevelSelectTwoJiver"
grep -q "input script: active Canvas/AchievementCenter 0" "$out/stderr" ||
  fail "the week map's node opened the achievement list"
grep -q "input script: active Canvas/WeekSelect 1" "$out/stderr" || fail "the story sub-screen did not reopen"
expect_stored ModeSelect2subScene=
expect_pictures week-map.png modes-back.png
# The week map fills the panel's lower part (pixels 10..530 x 700..950): no
# "Achievements" button (the screen's button colour) over it.
expect_shows week-map.png "the week map without the achievements button" 120 770 420 830 0.25 0.2 0.4 0 0.01
# Back shows the mode grid: the free-play button (left column, second row)
# and the achievements button below the grid.
expect_shows modes-back.png "the free-play button" 24 292 50 344 0.25 0.2 0.4 0.9
expect_shows modes-back.png "the achievements button" 124 772 150 828 0.25 0.2 0.4 0.9
cat "$out/stdout"
echo "script mode select ok"
