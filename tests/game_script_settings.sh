#!/usr/bin/env bash
# The settings screen end to end, headless, from the start-up loader: the
# home screen's "Settings", music off, Close; free play, song1's play
# button, the pause panel's "Settings", sound effects off, Close, and Resume
# through the countdown. Checked from outside: exit 0, no error line, each
# press reached its button, the scene lines in order, the stored switches
# and channel volumes, the game playing again, each screen hidden after its
# Close, and what the pictures of both screens show.
#   game_script_settings.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

script_run 90 settings.txt
expect_scenes "Startup Home ModeSelect2 LevelSelect2 Game"
expect_stored isBgMusicOn=0 MUSIC_VOLUME_KEY=0.0 isSfxOn=0 SFX_VOLUME_KEY=0.0
grep -q "^play: state PLAYING " "$out/stdout" || fail "the game is not playing after the resume"
for line in "Canvas/SettingsPanel/Music/Off 1" "Canvas/SettingsPanel 0" "GameUI/SettingsPanel 0" "GameUI/PausePanel 1"; do
  grep -q "input script: active $line$" "$out/stderr" || fail "expected: active $line"
done

expect_pictures settings-home.png settings-pause.png
# Both screens cover the whole 540 x 960 picture alike (their backdrop is
# the same share of it) with every row whole: the Close button, the six
# rows of check boxes (green on, grey off), the five stepper rows and the
# two buttons, each with its white text.
for picture in settings-home.png settings-pause.png; do
  expect_shows "$picture" "the backdrop" 0 0 539 959 0.05 0.05 0.1 0.55 0.62
  expect_shows "$picture" "the Close button" 415 25 525 75 0.35 0.2 0.25 0.85
  for y in 490 550 610 670 730 790 850; do
    expect_shows "$picture" "the row's text at y $y" 20 $((y - 15)) 520 $((y + 15)) 1 1 1 0.02
  done
done
# Home: every switch on. The pause panel's: sound effects and music off.
expect_shows settings-home.png "the left switches on" 210 100 250 440 0.3 0.9 0.4 0.68
expect_shows settings-home.png "the right switches on" 480 100 520 440 0.3 0.9 0.4 0.68
expect_shows settings-pause.png "sound effects off" 210 100 250 140 0.5 0.5 0.5 0.95
expect_shows settings-pause.png "music off" 480 100 520 140 0.5 0.5 0.5 0.95
expect_shows settings-pause.png "the other switches on" 210 160 520 440 0.3 0.9 0.4 0.18
expect_shows home-after-settings.png "home's play button again" 250 540 290 580 1 1 1 0.8

cat "$out/stdout"
echo "script settings ok"
