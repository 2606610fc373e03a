#!/usr/bin/env bash
# The Skipstone mode end to end, headless, from the start-up loader: home,
# mode select's Skipstone button, the Skipstone song list, song1's play
# button, and song1 in "SkipstoneGame" steered by one finger that stays
# down onto the lane of each coming platform, to the result; then a second
# game whose result's Home leads back to the song list. Checked from
# outside: exit 0, no error line, the scene lines in order, the game's
# result, the selection and result lines, the analytics event and what the
# pictures show.
#   game_script_skipstone.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
# No tutorial game after the first home visit; the Skipstone mode open.
echo '{"IGTSGIFT": 0, "THMUW": -1}' >"$out/data/remote_config.json"
probe="$(readlink -f "$3")"

script_run 90 skipstone-play.txt
expect_scenes "Startup Home ModeSelect2 LevelSelectSkipstone SkipstoneGame GameResult"

result="$(grep -o "Game result: WIN perfect [0-9]* good [0-9]* cool [0-9]* bad [0-9]* miss [0-9]*" "$out/stderr")" ||
  fail "no won game in the log"
perfect="$(awk '{print $5}' <<<"$result")"
miss="$(awk '{print $13}' <<<"$result")"
[ "$perfect" -ge 1 ] || fail "no PERFECT landing"
[ "$miss" -le 2 ] || fail "$miss platforms missed, expected 2 or fewer"

grep -Eq "^selection: mode SkipstoneFreePlay song song1( |$)" "$out/stdout" ||
  fail "no selection line for song1 in the Skipstone mode"
grep -Eq "^result: VICTORY \| First Singer - Song One - normal \| .* \| \+20$" "$out/stdout" ||
  fail "no won result with song1's bonus of 20"
expect_analytics "SkipstoneFreePlay:PlaySong:song1"
expect_pictures skipstone-list.png skipstone-road.png skipstone-result.png
# What the pictures show: the list's song1 row with its play button; on the
# road, the ball (gold) in the air between lanes 2 and 0, the platforms of
# lane 0 and lane 2 ahead with their note icons (the left arrow purple, the
# up arrow green), tinted by the run's theme (the script's seed draws the
# purple one: the pale tile times the brightened theme), the road's right
# edge in the theme colour, nothing of the road over the HUD's top band,
# and the stage's singers (the opponent red, the player blue).
expect_shows skipstone-list.png "song1's play button" 410 430 530 520 0.2 0.5 0.25 0.3
expect_shows skipstone-road.png "the ball" 115 612 150 645 1 0.85 0.3 0.05
expect_shows skipstone-road.png "the lane-0 platform" 20 445 95 510 0.39 0.16 1 0.3
expect_shows skipstone-road.png "the lane-2 platform" 230 165 310 235 0.39 0.16 1 0.3
expect_shows skipstone-road.png "the road's edge in the theme colour" 520 200 539 350 0.365 0.137 0.871 0.2
expect_shows skipstone-road.png "no road under the title and score lines" 80 0 539 90 0.365 0.137 0.871 0 0
expect_shows skipstone-road.png "no platform under the title and score lines" 80 0 539 90 0.39 0.16 1 0 0
expect_shows skipstone-road.png "the opponent" 0 375 110 580 1 0.4 0.4 0.3
expect_shows skipstone-road.png "the player's singer" 290 380 415 580 0.35 0.65 1 0.3

cat "$out/stdout"

# The same player again, straight into song1: the result's Home leads back
# to the Skipstone song list, song1's row with its play button.
script_run 30 skipstone-leave.txt --scene SkipstoneGame --song song1
expect_scenes "SkipstoneGame GameResult LevelSelectSkipstone"
expect_pictures skipstone-back.png
expect_shows skipstone-back.png "song1's play button" 410 430 530 520 0.2 0.5 0.25 0.3
echo "script skipstone ok"
