#!/usr/bin/env bash
# The second-generation character test end to end, headless, from the
# start-up loader (character-test-v2.txt): home, mode select's "Character
# test V2", the song list, song1's play button, a segment of song1 on hard in
# "GameCharTestSimulatorV2" sung one tap at a time, and the result. Checked
# from outside: exit 0, no error line, the scene lines in order, the two
# mode buttons' and the list's captions, the selection and result lines
# (always hard; the 5 coins of "NCOINBESCT"), the chart events switched off
# once, and the picture past the stage's 7.5 s switch: the stage's singer
# alone at (0, -0.5) on the default stage.
#   game_script_character_test_v2.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

script_run 90 character-test-v2.txt
expect_scenes "Startup Home ModeSelect2 LevelSelectCharTestSimulatorV2 GameCharTestSimulatorV2 GameResult"

grep -q "Game result: WIN " "$out/stderr" || fail "the game did not end as a win"
grep -q "^selection: mode CharacterTestV2 song song1 difficulty hard " "$out/stdout" ||
  fail "no selection line of the second character test on hard"
grep -q "^result: VICTORY | First Singer - Song One - hard | .* | +5$" "$out/stdout" ||
  fail "no won result line with the 5 coins"
[ "$(grep -c "Disable EventHandler" "$out/stderr")" = 1 ] || fail "the chart events were not switched off once"
# Mode select names the two generations apart, and the list is titled as
# its button.
for line in "Canvas/Modes/CharacterTest/Label: Character test" "Canvas/Modes/CharacterTestV2/Label: Character test V2" \
  "Canvas/Title: Character test V2"; do
  grep -qx "\[info\] input script: text $line" "$out/stderr" || fail "no label line \"$line\""
done

expect_pictures v2list.png v2game.png
# The list opens one row down: the top row's play button (song2's; song1
# is above it, where the drag brings it).
expect_shows v2list.png "a play button" 420 440 520 515 0.2 0.55 0.3 0.8
# The singer (the stage's opponent, red) at the centre, world (0, -0.5).
expect_shows v2game.png "the singer at the centre" 225 500 315 600 1.0 0.45 0.45 0.6
# The default stage's backdrop around it, and nothing of the song's stage:
# no hero (light blue) anywhere above the tap area.
expect_shows v2game.png "the default stage" 20 200 200 500 0.16 0.13 0.3 0.95
expect_shows v2game.png "no stage hero" 0 190 539 640 0.35 0.65 1.0 0 0.005
