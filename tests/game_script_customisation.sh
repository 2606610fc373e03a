#!/usr/bin/env bash
# The character-test scene and the customisation view end to end, headless,
# from the start-up loader: mode select, the character-test scene and back,
# the map list (song1's stage previewed and unlocked with coins), the song
# list (song1's row unlocked by the local rewarded ad), then free play and
# the tutorial's game on the chosen stage with the chosen music. Checked
# from outside: exit 0, no error line, the scene lines in order, the
# selection line, the unlock events and the pictures.
#   game_script_customisation.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
# No tutorial game after the first home visit; a chosen map and song apply.
echo '{"IGTSGIFT": 0, "CUSTOMMOS": 1}' >"$out/data/remote_config.json"

script_run 90 select-customisation.txt

expect_scenes "Startup Home ModeSelect2 CharacterSelect ModeSelect2 LevelSelect2 Game"

grep -Eq "^selection: mode FreePlay song tutorial difficulty normal swap 0 player1 1 map song1 custom-map 1 music song1( |$)" \
  "$out/stdout" || fail "no selection line for the tutorial on the chosen stage with the chosen music"

expect_analytics "Game:MAP-CharacterUnlock:song1" "Game:SONG-CharacterUnlock:song1"

expect_pictures charactertest.png maps.png songs.png game.png
# The character test's owned cell and its dimmed locked one; song1's map
# framed and the default map's in-use mark; song1's music row chosen and
# marked; the tutorial's game with its lanes and its singer and song line.
expect_shows charactertest.png "an owned character" 30 140 250 400 0.2 0.169 0.329 0.4
expect_shows charactertest.png "the locked character dimmed" 270 420 490 680 0.078 0.071 0.122 0.4
expect_shows maps.png "song1's map framed" 326 530 485 708 0.98 0.94 0.45 0.05
expect_shows maps.png "the map in use" 127 543 153 567 0.349 0.902 0.451 0.9
expect_shows songs.png "song1's music chosen" 10 570 530 755 0.98 0.94 0.45 0.6
expect_shows songs.png "its in-use mark" 485 585 515 615 0.349 0.902 0.451 0.9
expect_shows game.png "the first lane" 15 672 118 775 0.376 0.176 0.451 0.9
expect_shows game.png "the singer and song line" 100 20 440 40 1 1 1 0.05
cat "$out/stdout"
echo "script customisation ok"
