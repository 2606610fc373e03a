#!/usr/bin/env bash
# The customisation view over mode select, headless from the start-up
# loader on a fresh data folder:
#   lists:   customisation-view.txt: the view's first open covers the whole
#            screen (no mode button, no difficulty control), the note list
#            after the map list previews the default theme with nothing
#            logged, and after the view was closed, opened and closed again
#            every control of mode select shows and free play opens;
#   press:   the same run up to the view's first open, then a press of free
#            play, which finds no live button: the line never completes and
#            the run stays on mode select;
#   reach:   the same, with a tap at free play's place meant for it, which
#            lands on the view (its Notes button there).
#   game_script_customisation_view.sh <game> <scripts folder> <png_probe> lists|press|reach
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
button="0.25 0.2 0.4"  # the buttons' colour, the mode buttons' and the view's

# customisation-view.txt up to its picture of the view's first open, then
# the given line, as line $cut_line.
open_then() {
  sed '/^shot view-open.png/q' "$scripts/customisation-view.txt" >"$out/run.txt"
  printf '%s\n' "$1" >>"$out/run.txt"
  cut_line="$(wc -l <"$out/run.txt")"
}

# The run, expected to stop on its last line with exit 1 and that line's
# error alone, still on mode select.
failing_run() {
  script_run_refused 20 "$out/run.txt" "input script: line $cut_line$1"
  expect_scenes "Startup Home ModeSelect2"
  grep -q "^selection: mode FreePlay" "$out/stdout" && fail "free play was chosen"
  return 0
}

case "$4" in
lists)
  script_run 60 customisation-view.txt
  expect_scenes "Startup Home ModeSelect2 LevelSelect2"
  grep -q "no template" "$out/stderr" && fail "a list found no template to preview"
  expect_pictures view-open.png notes-after-maps.png modes-after.png
  # The first open: no mode button in the columns beside the view's own
  # buttons and no difficulty arrow, the view's panel all over them.
  for side in "0 140 125 730" "415 140 539 730"; do
    # shellcheck disable=SC2086
    expect_shows view-open.png "no mode-select control at $side" $side $button 0 0.001
    # shellcheck disable=SC2086
    expect_shows view-open.png "the view's panel at $side" $side 0.1 0.08 0.2 0.99
  done
  expect_shows view-open.png "the view's Songs button" 135 155 405 205 $button 0.9
  # The default note theme's tap area (its light grey) over the list.
  expect_shows notes-after-maps.png "the default theme's preview" 0 190 539 345 0.8 0.8 0.85 0.4
  # Mode select whole again: its left column of mode buttons.
  expect_shows modes-after.png "the mode buttons" 0 140 125 730 $button 0.3
  for path in Home Difficulty/Previous Difficulty/Next Modes/StoryMode Modes/NoteUp Modes/Skipstone Modes/Shotting \
    Modes/TwoJiver Modes/Landscape Modes/Food Modes/Challenge Modes/CharacterTestV2 Modes/CharacterTest \
    Modes/Character Modes/Event Achievements; do
    grep -q "input script: active Canvas/$path 1" "$out/stderr" || fail "Canvas/$path does not show after the view"
  done
  grep -q "^selection: mode FreePlay" "$out/stdout" || fail "free play was not chosen"
  ;;
press)
  open_then "press Canvas/Modes/FreePlay"
  failing_run " never completed"
  ;;
reach)
  # Free play's button is centred at (140, 318) from the top: (140, 642),
  # where the view shows its Notes button.
  open_then "tap-at 140 642 Canvas/Modes/FreePlay"
  failing_run ": tap-at Canvas/Modes/FreePlay: the tap at (140, 642) lands on Canvas/CustomisationView/Buttons/Notes"
  ;;
*) fail "usage: game_script_customisation_view.sh <game> <scripts folder> <png_probe> lists|press|reach" ;;
esac
cat "$out/stdout"
echo "script customisation view $4 ok"
