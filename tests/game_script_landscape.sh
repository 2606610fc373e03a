#!/usr/bin/env bash
# The landscape mode end to end, headless from the start-up loader on a
# fresh data folder: mode select's landscape button, song1's play button in
# "LevelSelectLandscape", the tap-area layout chooser (layout 1 highlighted
# on a fresh start, then layout 2), its play button into "GameLandscape" on
# a 960 x 540 screen, every player note pressed on the right-hand lane set,
# and the won result.
#   game_script_landscape.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

script_run 90 landscape-play.txt
expect_scenes "Startup Home ModeSelect2 LevelSelectLandscape GameLandscape GameResult"
grep -Eq "^selection: mode FreePlayLandscape song song1( |$)" "$out/stdout" || fail "no landscape selection line"
grep -Eq "^result: VICTORY " "$out/stdout" || fail "no won result line"
grep -Eq "Game result: WIN .* miss 0 " "$out/stderr" || fail "not a win without a miss"
expect_analytics "FreePlayLandscape:PlaySong:song1"
expect_pictures chooser.png chooser-layout2.png landscape-game.png
size="$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' \
  "$out/landscape-game.png")"
[ "$size" = "960x540" ] || fail "the game picture is $size, not a 960x540 landscape screen"
# The chooser: the chosen layout's button green, the other white; layout 2
# once pressed.
green="0 1 0.1098"
expect_shows chooser.png "layout 1 chosen" 27 302 252 497 $green 0.3
expect_shows chooser.png "layout 2 not chosen" 287 302 512 497 $green 0 0.01
expect_shows chooser-layout2.png "layout 2 chosen" 287 302 512 497 $green 0.3
expect_shows chooser-layout2.png "layout 1 no longer chosen" 27 302 252 497 $green 0 0.01
# The game: the player's notes (their lanes' shades) over the right-hand set and none over
# the left one, the right tap area's first receptor bright and the left
# one's dimmed, the stage's characters inside the mask and only the scene's
# colour outside it (x beyond 6 world units of the centre: below 177 px).
expect_notes landscape-game.png "the player's notes on the right-hand set" 540 0 900 370 0.02
expect_notes landscape-game.png "no notes over the left-hand set" 60 0 400 370 0 0.003
expect_shows landscape-game.png "the right-hand receptors" 650 385 710 445 0.2 0.4 0.55 0.9
expect_shows landscape-game.png "the left-hand receptors dimmed" 165 385 225 445 0.2 0.4 0.55 0 0.01
expect_shows landscape-game.png "the stage's characters inside the mask" 250 190 680 370 0.98 0.45 0.42 0.1
expect_shows landscape-game.png "only the scene's colour outside the mask" 0 100 170 370 0.08 0.07 0.12 0.95
cat "$out/stdout"
echo "script landscape ok"
