#!/usr/bin/env bash
# A two-player battle end to end, headless, from the start-up loader: home,
# mode select's two-player button, the two-player list, song1's play button,
# side 2 in the side popup, play, song1 in "GameTwoJiver" with the top
# player hitting every note of its half and the bottom one only its first,
# and the result. Checked from outside: exit 0, no error line, the scene
# lines in order, the selection and match lines, the analytics events and
# what the pictures show.
#   game_script_two_player.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
# The two-player button stays open whatever story weeks a fresh player has.
echo '{"IGTSGIFT": 0, "TFMUW": -1}' >"$out/data/remote_config.json"
probe="$(readlink -f "$3")"

script_run 120 two-player-battle.txt
expect_scenes "Startup Home ModeSelect2 LevelSelectTwoJiver GameTwoJiver TwoJiverGameResult"

grep -Eq "^selection: mode TwoJiver song song1 difficulty normal swap 0 player1 0( |$)" "$out/stdout" ||
  fail "no selection line for song1 with side 2"

# Side 2 gives the song's character, the first player, to the top half,
# whose player is named "Player 2".
expect_first_player_win "Player 2"

expect_analytics "INavigationMenu:click:TwoJiver" "TwoJiverFreePlay:PlaySong:song1"
expect_pictures twoplayer-list.png side-popup.png battle.png result.png
# What the pictures show: the list's title; the popup with side 2 marked and
# side 1 not; a note (in its lane's shades) on its way in each half; the result with
# the winner's card first, its icon (the top player's blue) not greyed, and
# the loser's card below it without that blue.
expect_shows twoplayer-list.png "the list's title" 200 30 420 90 1 1 1 0.05
expect_shows side-popup.png "side 2 marked" 292 312 508 528 0.98 0.94 0.45 0.3
expect_shows side-popup.png "side 1 unmarked" 40 320 240 520 0.98 0.94 0.45 0 0.01
expect_notes battle.png "a note on the top half" 0 180 539 440 0.015
expect_notes battle.png "a note on the bottom half" 0 480 539 760 0.015
expect_shows result.png "the verdict" 110 130 430 190 1 1 1 0.05
expect_shows result.png "the winner's icon first" 40 270 180 410 0.35 0.6 1 0.3
expect_shows result.png "the loser's icon second" 40 510 180 650 0.35 0.6 1 0 0.01

cat "$out/stdout"
echo "script two player ok"
