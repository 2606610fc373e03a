#!/usr/bin/env bash
# The selection screens end to end, headless, from the start-up loader: the
# home screen's play button, the mode-select screen (difficulty one step up,
# to hard, then free play), the song list (character 2 on song1's row, which
# plays the local provider's rewarded ad, then song1's play button) and the
# game scene. Checked from outside: exit 0, no error line, the scene lines
# in order, the selection line, the analytics events and the pictures.
#   game_script_free_play.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

script_run 60 select-free-play.txt
expect_scenes "Startup Home ModeSelect2 LevelSelect2 Game"

grep -Eq "^selection: mode FreePlay song song1 difficulty hard swap 1 player1 1( |$)" "$out/stdout" ||
  fail "no selection line for song1 on hard with character 2"

expect_analytics "INavigationMenu:click:FreePlay" "SwapCharacter:Unlock:song1" "FreePlay:PlaySong:song1" \
                 "FreePlay_song_index_1"
expect_pictures home.png modeselect.png songlist.png game.png
# The first row's disc (pixels 50..140 x 310..400 of the 540x960 frame): a
# black record round a pink label, the row's colour in its corners.
expect_shows songlist.png "the disc's record" 50 310 140 400 0.08 0.08 0.1 0.3
expect_shows songlist.png "the disc's label" 88 345 102 365 0.92 0.4 0.65 0.5
expect_shows songlist.png "the row round the disc" 52 312 60 320 0.16 0.24 0.4 0.9
# The row's locked "Up" tab (322..398 x 445..505) reads "Up" with a small
# padlock in its top right quarter, no dark cover over it.
expect_shows songlist.png "no cover over the Up tab" 322 445 398 505 0.063 0.059 0.098 0 0.3
expect_shows songlist.png "the Up tab's padlock" 360 445 398 475 1 0.85 0.2 0.05
expect_shows songlist.png "the padlock in its corner only" 322 475 398 505 1 0.85 0.2 0 0
expect_shows songlist.png "the Up caption" 330 455 375 500 1 1 1 0.02
# What the pictures show: home's play button and the login popup's Close;
# mode select's difficulty stepped up to HARD; song1's row with character 2
# framed and character 1 not; song1's stage behind the lanes.
expect_shows home.png "the play button" 190 480 350 640 0.06 0.55 0.26 0.15
expect_shows home.png "the login popup's Close" 290 378 470 432 0.251 0.2 0.4 0.8
expect_shows modeselect.png "HARD" 200 160 340 200 1 1 1 0.06
expect_shows songlist.png "character 2 framed" 122 427 218 523 0.871 0.882 0.906 0.12
expect_shows songlist.png "character 1 unframed" 25 428 115 520 0.871 0.882 0.906 0 0.01
expect_shows game.png "the first lane" 15 672 118 775 0.36 0.17 0.43 0.9
expect_shows game.png "song1's stage" 0 380 539 510 0.35 0.43 0.33 0.4
cat "$out/stdout"
echo "script free play ok"
