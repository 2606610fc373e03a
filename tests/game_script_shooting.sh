#!/usr/bin/env bash
# The shooting mode end to end, headless, from the start-up loader: home,
# mode select's shooting button, the shooting song list, song1's play
# button, and song1 in "ShottingGame" shot from one finger that stays down
# and steers the sight onto each note's lane, to the result. Checked from
# outside: exit 0, no error line, the scene lines in order, the game's
# result, the selection and result lines, the analytics event and what the
# pictures show.
#   game_script_shooting.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
# No tutorial game after the first home visit; the shooting mode open.
echo '{"IGTSGIFT": 0, "SGMUW": -1}' >"$out/data/remote_config.json"
probe="$(readlink -f "$3")"

script_run 90 shooting-play.txt
expect_scenes "Startup Home ModeSelect2 LevelSelectShottingGame ShottingGame GameResult"

result="$(grep -o "Game result: WIN perfect [0-9]* good [0-9]* cool [0-9]* bad [0-9]*" "$out/stderr")" ||
  fail "no won game in the log"
hits="$(awk '{print $5 + $7 + $9 + $11}' <<<"$result")"
[ "$hits" -ge 10 ] || fail "$hits of song1's 12 player notes hit, expected 10 or more"

grep -Eq "^selection: mode FreePlayShottingGame song song1 difficulty normal( |$)" "$out/stdout" ||
  fail "no selection line for song1 in the shooting mode"
grep -Eq "^result: VICTORY \| First Singer - Song One - normal \| .* \| \+20$" "$out/stdout" ||
  fail "no won result with song1's bonus of 20"
expect_analytics "ShootingGameFreePlay:PlaySong:song1"
expect_pictures shooting-list.png shooting-aim.png shooting-result.png
# What the pictures show: the list's song1 row with its play button; while
# the long note of lane 2 is held, the sight (red) on that lane's x (0.8,
# pixel 337) and not on lane 1's, the shooting line (cyan) beside it and the
# gun's body (grey) below; the result's verdict.
expect_shows shooting-list.png "song1's play button" 410 430 530 520 0.2 0.5 0.25 0.3
expect_shows shooting-aim.png "the sight on lane 2" 290 615 385 715 1 0.25 0.2 0.03
expect_shows shooting-aim.png "no sight on lane 1" 150 615 250 715 1 0.25 0.2 0 0.01
expect_shows shooting-aim.png "the shooting line" 0 660 120 670 0.55 0.95 1 0.5
expect_shows shooting-aim.png "the gun" 200 720 320 900 0.35 0.38 0.45 0.05
expect_shows shooting-result.png "the verdict" 160 95 380 145 1 0.95 0.5 0.05

cat "$out/stdout"
echo "script shooting ok"
