#!/usr/bin/env bash
# song1's stage companion, headless on a fresh data folder:
#   game_script_companion.sh <game> <scripts folder> <png_probe> stage|pick
# stage: song1's game on its normal stage: the run report names the stage's
#   companion, and the picture shows three characters, the companion (pink,
#   between and below the singers) covering neither: each singer keeps its
#   whole body colour.
# pick: "companion-azure" picked in the customisation view's companion list
#   (unlocked by the local rewarded ad, tests/scripts/companion-pick.txt),
#   then song1's game, where it stands in the stage companion's place.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")" which="$4"

# The stage band of the 540x960 frame, where the characters stand.
band=(0 250 539 520)
case "$which" in
stage)
  (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --seconds 6 --data-dir "$out/data" \
    --screenshot "$out/stage.png" >"$out/stdout" 2>"$out/stderr")
  [ $? -eq 0 ] || fail "game exited with an error"
  grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
  grep -qx "cosmetics: hero stage companion stage opponent stage note default-note healthbar stage" "$out/stdout" ||
    fail "no cosmetics line with the stage's companion"
  expect_pictures stage.png
  expect_shows stage.png "the companion" "${band[@]}" 0.95 0.55 0.85 0.04
  # Each singer alone fills 10% of the band.
  expect_shows stage.png "the whole hero" "${band[@]}" 0.35 0.65 1.0 0.095
  expect_shows stage.png "the whole opponent" "${band[@]}" 1.0 0.45 0.45 0.095
  ;;
pick)
  script_run 90 companion-pick.txt
  expect_scenes "Startup Home ModeSelect2 LevelSelect2 Game"
  expect_stored "GF-InUseCharacter=companion-azure" "GF-UnlockCharactercompanion-azure=1"
  grep -qx "cosmetics: hero stage companion companion-azure opponent stage note default-note healthbar stage" \
    "$out/stdout" || fail "no cosmetics line for companion-azure"
  expect_pictures game-companion.png
  expect_shows game-companion.png "companion-azure" "${band[@]}" 0.2 0.5 0.9 0.04
  expect_shows game-companion.png "no stage companion" "${band[@]}" 0.95 0.55 0.85 0 0
  ;;
*) fail "unknown run $which" ;;
esac
cat "$out/stdout"
echo "companion $which ok"
