#!/usr/bin/env bash
# A hero picked in the customisation view and used in the game, headless,
# from the start-up loader: the locked "hero-azure" unlocked by the local
# rewarded ad, the free-play shortcut row's hero list, and song1's game with
# hero-azure standing where the stage's hero stood. Checked from outside:
# exit 0, no error line, the scene lines, the stored choice and unlock, the
# unlock event, the cosmetics line and the hero's colour in the game picture.
#   game_script_hero_pick.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$3"
# No tutorial game after the first home visit.
echo '{"IGTSGIFT": 0}' >"$out/data/remote_config.json"

script_run 90 hero-pick.txt

expect_scenes "Startup Home ModeSelect2 LevelSelect2 Game"
expect_stored "InUseCharacter=hero-azure" "UnlockCharacterhero-azure=1"
expect_analytics "Game:CharacterUnlock:hero-azure"
grep -q "input script: text Canvas/CustomisationView/Lists/ListIconCharacter/Name: " "$out/stderr" ||
  fail "the shortcut did not open the hero list"
grep -qx "cosmetics: hero hero-azure companion stage opponent stage note default-note healthbar stage" "$out/stdout" ||
  fail "no cosmetics line for hero-azure"
expect_pictures hero-list.png game-hero.png
# hero-azure's cell chosen in the list, and its preview above the list.
expect_shows hero-list.png "hero-azure chosen" 170 535 320 705 0.98 0.94 0.45 0.3
expect_shows hero-list.png "its preview" 0 100 539 480 0.1 0.85 1 0.03
# The whole figure stands above the list: its feet (the figure's lowest
# rows, 400..410) show, and nothing of it lies on the list's header.
expect_shows hero-list.png "the preview's feet" 200 400 340 410 0.1 0.85 1 0.3
expect_shows hero-list.png "the list's header clear of the preview" 0 480 539 530 0.1 0.85 1 0 0
# hero-azure's body colour (0.1, 0.85, 1.0) where the stage's hero stands.
expect_shows game-hero.png "hero-azure" 300 150 539 600 0.1 0.85 1.0 0.01
cat "$out/stdout"
echo "script hero pick ok"
