#!/usr/bin/env bash
# A Skipstone game shows no tap area, in free play ("SkipstoneGame") and in
# the challenge scene ("GameChallengeSkipstone"): song1 with
# tests/scripts/skipstone-no-tap-area.txt, headless on a fresh data folder.
# Checked from outside: exit 0, no error line, the stage's tap area not
# shown, and the picture a second into the music holds next to none of the
# lane targets' colours (the four squares would hold about 18,000 pixels
# of each) while the road's edge still shows.
#   game_skipstone_no_tap_area.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

for scene in SkipstoneGame GameChallengeSkipstone; do
  rm -rf "$out/data" && mkdir -p "$out/data"
  script_run 20 skipstone-no-tap-area.txt --scene "$scene" --song song1
  grep -q "input script: active Background/song1(Clone)/TapArea 1" "$out/stderr" &&
    fail "$scene shows the stage's tap area"
  grep -q "input script: active Background/song1(Clone)/TapArea 0" "$out/stderr" ||
    fail "$scene: the stage's tap area was not looked at"
  expect_pictures skip.png
  # Fewer than 500 of the 518,400 pixels of each lane target's colour.
  expect_shows skip.png "no lane-0 target" 0 0 539 959 0.376 0.176 0.451 0 0.00096
  expect_shows skip.png "no lane-1 target" 0 0 539 959 0.149 0.376 0.502 0 0.00096
  expect_shows skip.png "no lane-2 target" 0 0 539 959 0.176 0.451 0.224 0 0.00096
  expect_shows skip.png "the road's edge" 520 200 539 350 0.365 0.137 0.871 0.2
  echo "$scene: no tap area"
done
echo "skipstone no tap area ok"
