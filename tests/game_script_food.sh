#!/usr/bin/env bash
# The food mode end to end, headless, from the start-up loader
# (food-play.txt): home, mode select's food start, the covered plates of
# "GameFood", plate 0's song passed unplayed and its food eaten, plate 1
# lost to the revive offer (with no second Skip beside it), skipped, and the
# food result. Checked from outside: exit 0, no error line, the scene lines
# in order, the log's plate and eating lines, the selection and result
# lines, the stored best plate count and what the pictures show.
#   game_script_food.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

script_run 120 food-play.txt
expect_scenes "Startup Home ModeSelect2 GameFood GameResultFood"

[ "$(grep -c "Food plate [0-9] song " "$out/stderr")" = 2 ] || fail "expected two plate lines"
[ "$(grep -c "Food eaten: plate 0 health +" "$out/stderr")" = 1 ] || fail "expected one food eaten from plate 0"
grep -q "Game result: WIN " "$out/stderr" || fail "the food game did not end as a win"
grep -q "^selection: mode Food " "$out/stdout" || fail "no selection line of the food mode"
grep "^result: " "$out/stdout" | grep -F "Disk:1 - Best : 1" | grep -qF "Score:" ||
  fail "no result line with one plate, its best and the score"
expect_stored high_score_Food_disk=1
grep -q "input script: active GameUI/SkipButton 0" "$out/stderr" ||
  fail "the end video's skip button shows beside the revive offer's own Skip"

expect_pictures food-plates.png food-served.png food-revive.png food-result.png
# The plates stand at x 93, 270 and 447 of the frame, their lids' domes
# over y 315-350 (plates at y 379).
lid() { echo "$(($1 - 35)) 318 $(($1 + 35)) 348"; }
for x in 93 270 447; do
  expect_shows food-plates.png "the covered plate at $x" $(lid $x) 0.75 0.78 0.85 0.5
done
# Plate 0 shows its food (the stage's own or a default one, by colour);
# the other plates are still covered.
expect_shows food-served.png "plate 0 uncovered" $(lid 93) 0.75 0.78 0.85 0 0.05
served=""
for colour in "1 1 0" "1 0 0" "0 1 0" "0 0 1"; do
  "$probe" "$out/food-served.png" 65 335 120 375 $colour 0.3 >/dev/null 2>&1 && served="$colour"
done
[ -n "$served" ] || fail "food-served.png shows no food on plate 0"
expect_shows food-served.png "plate 1 covered" $(lid 270) 0.75 0.78 0.85 0.5
# The revive panel's title over the dimmed plates.
expect_shows food-revive.png "the revive panel's title" 130 205 410 255 1 1 1 0.05
expect_shows food-revive.png "a dimmed covered plate" $(lid 447) 0.3 0.31 0.34 0.3
# The result's plate and score lines, white with their best in yellow.
expect_shows food-result.png "the result lines" 150 258 400 308 1 1 1 0.03
expect_shows food-result.png "the best counts" 150 258 400 308 0.98 0.94 0.45 0.03
