#!/usr/bin/env bash
# The free-play tab row and the song-option popup end to end, headless,
# from the start-up loader: home, mode select, free play, the NEW, week and
# ALL tabs, song1's option button, the popup's difficulty to hard and its
# play with a rewarded ad, into song1's game. Checked from outside: exit 0,
# no error line, the scene lines in order, the selection line, the stored
# unlock and ad count, the analytics events and the pictures.
#   game_script_free_play_tabs.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
# No tutorial game after the first home visit; the song cells with options.
echo '{"IGTSGIFT": 0, "CSONGOE": 1}' >"$out/data/remote_config.json"

script_run 90 free-play-tabs.txt

expect_scenes "Startup Home ModeSelect2 LevelSelect2 Game"

grep -Eq "^selection: mode FreePlay song song1 difficulty hard swap 0( |$)" "$out/stdout" ||
  fail "no selection line for song1 on hard without the swap"

# The preference store holds the unlock and the ad count.
expect_stored "SongOption-FreePlay-song1=1" "ads_song_FreePlay_song1=1"

expect_analytics "FreePlay:WatchAds:song1" "FreePlay:PlaySong:song1"

expect_pictures tabs-all.png tabs-new.png tabs-week.png song-option.png
# The song-option popup over the whole list (pixels of the 540x960 frame):
# its first character's face whole where the shortcut row runs (y 210..236)
# and no shortcut button in either face's box; the boosts row under the
# popup's dimming (its blue at 0.4), never bright.
expect_shows song-option.png "player 1's face across the shortcut row's line" 110 210 210 236 0.09 0.447 1.0 0.1
expect_shows song-option.png "no shortcut button over the faces" 100 195 440 315 0.467 0.431 0.573 0 0
expect_shows song-option.png "the boosts row dimmed" 120 895 200 935 0.082 0.114 0.192 0.8
expect_shows song-option.png "no bright boost button" 10 895 530 935 0.208 0.286 0.482 0 0
# Each tab marked under its caption as it is chosen, and the popup with its
# difficulty set to HARD above the line that offers the ad.
expect_shows tabs-all.png "ALL marked" 5 200 78 205 0.949 0.749 0.2 0.8
expect_shows tabs-new.png "NEW marked" 87 200 160 205 0.949 0.749 0.2 0.8
expect_shows tabs-new.png "ALL no longer marked" 5 200 78 205 0.949 0.749 0.2 0 0.05
expect_shows tabs-week.png "the week's tab marked" 285 200 392 205 0.949 0.749 0.2 0.8
expect_shows song-option.png "the popup's HARD" 200 515 340 555 1 1 1 0.06
expect_shows song-option.png "the ad's offer" 80 655 460 685 0.98 0.75 0.25 0.05
cat "$out/stdout"
echo "script free play tabs ok"
