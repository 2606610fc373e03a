#!/usr/bin/env bash
# The character-test scene and the customisation view end to end, headless,
# from the start-up loader: mode select, the character-test scene and back,
# the map list (song1's stage previewed and unlocked with coins), the song
# list (song1's row unlocked by the local rewarded ad), then free play and
# the tutorial's game on the chosen stage with the chosen music. Checked
# from outside: exit 0, no error line, the scene lines in order, the
# selection line, the unlock events and the pictures.
#   game_script_customisation.sh <game> <scripts folder>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
# No tutorial game after the first home visit; a chosen map and song apply.
echo '{"IGTSGIFT": 0, "CUSTOMMOS": 1}' >"$out/data/remote_config.json"

script_run 90 select-customisation.txt

expect_scenes "Startup Home ModeSelect2 CharacterSelect ModeSelect2 LevelSelect2 Game"

grep -Eq "^selection: mode FreePlay song tutorial difficulty normal swap 0 player1 1 map song1 custom-map 1 music song1( |$)" \
  "$out/stdout" || fail "no selection line for the tutorial on the chosen stage with the chosen music"

expect_analytics "Game:MAP-CharacterUnlock:song1" "Game:SONG-CharacterUnlock:song1"

expect_pictures charactertest.png maps.png songs.png game.png
cat "$out/stdout"
echo "script customisation ok"
