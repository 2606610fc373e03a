#!/usr/bin/env bash
# A hero, a note theme and a health bar picked in the customisation view and
# used in the game, headless, from the start-up loader, with custom health
# bars switched on: "hero-azure", "neon" tinted magenta (its green slider at
# 0) and "bar-red", each unlocked by the local rewarded ad, then song1's
# game. Checked from outside: exit 0, no error line, the scene lines, the
# stored choices, colour and unlock events, the cosmetics line, the default
# notes in the default theme's preview, and the game picture: the hero's
# colour, the magenta tap area and the red bar.
#   game_script_cosmetics.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$3"
echo '{"IGTSGIFT": 0, "CHEALTHBARE": 1}' >"$out/data/remote_config.json"

script_run 120 cosmetics-pick.txt

expect_scenes "Startup Home ModeSelect2 LevelSelect2 Game"
expect_stored "InUseCharacter=hero-azure" "NOTE-InUseCharacter=neon" "NOTE-Color-G-neon=0.0" \
  "healthbar-InUseCharacter=bar-red"
expect_analytics "Game:NOTE-CharacterUnlock:neon" "Game:healthbar-CharacterUnlock:bar-red"
grep -qx "cosmetics: hero hero-azure companion stage opponent stage note neon healthbar bar-red" "$out/stdout" ||
  fail "no cosmetics line for the three picks"
expect_pictures notes-default.png notes.png healthbars.png game-cosmetics.png
# The default theme's preview shows the game's default notes over its lane
# targets, each in its lane's colour, none in white.
lane=0
for colour in "0.75 0.35 0.9" "0.3 0.75 1.0" "0.35 0.9 0.45" "1 0.4 0.4"; do
  x=$((5 + 154 * lane))
  expect_shows notes-default.png "lane $lane's default note" $x 135 $((x + 70)) 195 $colour 0.15
  lane=$((lane + 1))
done
expect_shows notes-default.png "no white note" 0 110 539 200 1 1 1 0 0.01
# neon's cell chosen and its notes previewed in magenta; bar-red's cell
# chosen with its live bar in it.
expect_shows notes.png "neon chosen" 170 535 320 705 0.98 0.94 0.45 0.4
expect_shows notes.png "neon's notes in magenta" 0 200 539 335 1 0 1 0.6
expect_shows healthbars.png "bar-red chosen" 170 535 320 705 0.98 0.94 0.45 0.6
expect_shows healthbars.png "bar-red's bar" 170 596 320 612 0.55 0.07 0.1 0.2
# hero-azure's body colour (0.1, 0.85, 1.0) where the stage's hero stands.
expect_shows game-cosmetics.png "hero-azure" 300 150 539 600 0.1 0.85 1.0 0.01
# neon's lane targets in magenta across the tap area's row.
expect_shows game-cosmetics.png "neon in magenta" 10 670 530 780 1.0 0.0 1.0 0.7
# bar-red's own red half where the stage's bar stood.
expect_shows game-cosmetics.png "bar-red" 290 895 445 925 1.0 0.25 0.25 0.5
cat "$out/stdout"
echo "script cosmetics ok"
