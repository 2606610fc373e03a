#!/usr/bin/env bash
# A weapon and a gun picked, headless, from the start-up loader: the locked
# "long-sword" unlocked by the local rewarded ad in the customisation view's
# weapon panel, then "gun-2" chosen for an ad in the shooting song list's gun
# panel. Checked from outside: exit 0, no error line, the scene lines, the
# stored weapon, unlock and gun, the unlock event and the two pictures.
#   game_script_gear_pick.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
# No tutorial game after the first home visit; the shooting mode open.
echo '{"IGTSGIFT": 0, "SGMUW": -1}' >"$out/data/remote_config.json"

script_run 60 gear-pick.txt

expect_scenes "Startup Home ModeSelect2 LevelSelectShottingGame"
expect_stored "UnlockWeaponlong-sword=1" "InUseWeapon=long-sword" "current_gun_id=gun-2"
expect_analytics "Game:WeaponUnlock:long-sword"
expect_pictures weapons.png guns.png
# The long sword's cell chosen and its blade in the character's hand; the
# chosen gun on display with its line.
expect_shows weapons.png "the long sword chosen" 170 455 320 625 0.98 0.94 0.45 0.6
expect_shows weapons.png "the blade in hand" 250 195 345 300 0.749 0.78 0.82 0.1
expect_shows guns.png "the gun on display" 160 290 380 370 0.851 0.302 0.251 0.8
expect_shows guns.png "its chosen line" 110 590 430 615 1 1 1 0.07
cat "$out/stdout"
echo "script gear pick ok"
