#!/usr/bin/env bash
# A weapon and a gun picked, headless, from the start-up loader: the locked
# "long-sword" unlocked by the local rewarded ad in the customisation view's
# weapon panel, then "gun-2" chosen for an ad in the shooting song list's gun
# panel. Checked from outside: exit 0, no error line, the scene lines, the
# stored weapon, unlock and gun, the unlock event and the two pictures.
#   game_script_gear_pick.sh <game> <scripts folder>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
# No tutorial game after the first home visit; the shooting mode open.
echo '{"IGTSGIFT": 0, "SGMUW": -1}' >"$out/data/remote_config.json"

script_run 60 gear-pick.txt

expect_scenes "Startup Home ModeSelect2 LevelSelectShottingGame"
expect_stored "UnlockWeaponlong-sword=1" "InUseWeapon=long-sword" "current_gun_id=gun-2"
expect_analytics "Game:WeaponUnlock:long-sword"
expect_pictures weapons.png guns.png
cat "$out/stdout"
echo "script gear pick ok"
