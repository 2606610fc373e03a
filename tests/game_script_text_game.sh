#!/usr/bin/env bash
# The letter game over song1 on easy: the stage opens it at 1 s, over the
# running song. "complete", from the start-up loader as a new player goes
# (mode select one difficulty down, free play, song1's play button): the
# panel shows four covered slots and the word's letters, "BEAT" is tapped
# letter by letter 0.4 s apart, the first right letter uncovers its slot's
# frame, the letters cost no health and hit no note, the word is complete
# before the song ends and the canvas's own tool gives 5 health in that
# frame. "wrong", headless on the game scene: the last letter tapped first
# ends the game as wrong, with no health change.
#   game_script_text_game.sh <game> <scripts folder> <png_probe> complete|wrong
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")" which="$4"

health() { sed -n 's/.*input script: text GameUI\/HealthBar\/Health: //p' "$out/stderr" | sed -n "${1}p"; }

case "$which" in
complete)
  script_run 60 text-game.txt
  expect_scenes "Startup Home ModeSelect2 LevelSelect2 Game"
  grep -Eq "^selection: mode FreePlay song song1 difficulty easy( |$)" "$out/stdout" || fail "not song1 on easy"
  grep -q "Text game: BEAT complete" "$out/stderr" || fail "the word was not completed"
  grep -q "^scene: Game " "$out/stdout" || fail "the song had ended before the word was complete"
  grep -Eq "^play: state PLAYING .* perfect 0 good 0 cool 0 bad 0 " "$out/stdout" || fail "a letter's tap hit a note"
  [ "$(health 2)" -eq "$(health 1)" ] || fail "health $(health 1) then $(health 2) over the first letters"
  [ "$(health 3)" -eq "$(($(health 2) + 5))" ] || fail "health $(health 2) then $(health 3), expected a rise of 5"
  expect_pictures text-game.png text-game-first-letter.png
  expect_shows text-game.png "four covered slots" 28 408 263 472 0.45 0.45 0.55 0.75
  expect_shows text-game.png "no fifth slot" 277 408 325 472 0.45 0.45 0.55 0 0.01
  expect_shows text-game.png "the letters" 20 530 280 610 1 0.85 0.3 0.05
  expect_shows text-game-first-letter.png "the first letter's frame" 30 410 74 470 0.2 0.36 0.78 0.3
  ;;
wrong)
  script_run 40 text-game-wrong.txt --scene Game --song song1 --difficulty easy
  grep -q "Text game: BEAT wrong" "$out/stderr" || fail "the wrong letter did not end the game"
  grep -q "Text game: BEAT complete" "$out/stderr" && fail "a wrong game completed"
  [ "$(health 2)" -eq "$(health 1)" ] || fail "health $(health 1) then $(health 2), expected no change"
  ;;
esac
echo "script text game $which ok"
