#!/usr/bin/env bash
# The free-play tab row and the song-option popup end to end, headless,
# from the start-up loader: home, mode select, free play, the NEW, week and
# ALL tabs, song1's option button, the popup's difficulty to hard and its
# play with a rewarded ad, into song1's game. Checked from outside: exit 0,
# no error line, the scene lines in order, the selection line, the stored
# unlock and ad count, the analytics events and the pictures.
#   game_script_free_play_tabs.sh <game> <scripts folder>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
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
cat "$out/stdout"
echo "script free play tabs ok"
