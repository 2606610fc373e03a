#!/usr/bin/env bash
# A mode locker opening, headless, in two runs from the start-up loader on
# one fresh data folder whose remote configuration keeps the five gated
# modes at the first story week ("NUMUW", "TFMUW", "CHMUW", "THMUW",
# "SGMUW" 0; the play state numbers the story weeks from 0):
#   mode-locker-unlock.txt: five grey buttons with their locks and the
#     character-test button plain; the challenge's tap shows the warning
#     naming week 1's first singer and stays on "ModeSelect2"; story week 1
#     played to the week clear panel, whose continue unlocks week 2;
#   mode-locker-open.txt: the lockers open, and Challenge opens "Challenge".
# The second run reopens the story sub-screen the first left open, and its
# Back shows the mode buttons.
#   game_script_mode_locker.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
echo '{"IGTSGIFT": 0, "NUMUW": 0, "TFMUW": 0, "CHMUW": 0, "THMUW": 0, "SGMUW": 0}' >"$out/data/remote_config.json"

# Mode buttons are 240x60; the grid's columns are at x 20..260 and 280..520,
# rows from y 180 down by 68 (canvas units above the centre, 1:1 pixels).
button() { # <column 0|1> <row> -> the button's left part, clear of its caption and lock
  local x=$((20 + $1 * 260)) y=$((480 - 50 - 180 + $2 * 68 - 30))
  echo "$((x + 4)) $((y + 4)) $((x + 30)) $((y + 56))"
}
grey() { expect_shows "$1" "$2 grey" $(button "$3" "$4") 0.125 0.1 0.2 0.9; }
plain() { expect_shows "$1" "$2 plain" $(button "$3" "$4") 0.25 0.2 0.4 0.9; }
lock() { # <picture> <what> <column> <row> <min> [max]: the padlock on the button's top right corner
  local x=$((20 + $3 * 260 + 213)) y=$((480 - 50 - 180 + $4 * 68 - 37))
  expect_shows "$1" "$2" $x $y $((x + 30)) $((y + 30)) 1 0.85 0.2 "${@:5}"
}
caption() { # <picture> <what> <column> <row>: the caption's line holds none of the lock's yellow
  local x=$((20 + $3 * 260 + 20)) y=$((480 - 50 - 180 + $4 * 68 - 15))
  expect_shows "$1" "$2" $x $y $((x + 190)) $((y + 30)) 1 0.85 0.2 0 0
}

(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --seconds 300 --data-dir "$out/data" \
  --input-script "$scripts/mode-locker-unlock.txt" >"$out/stdout" 2>"$out/stderr")
[ $? -eq 0 ] || fail "game exited with an error"
expect_script_kept
expect_scenes "Startup Home ModeSelect2 Game GameResult Game GameResult Game"
grep -qF "Mode locker ChallengeModeLocker: locked (required week 0, story week 0)" "$out/stderr" ||
  fail "the challenge was not locked on the first visit"
for locker in NodeUp TwoJiver Skipstone ShottingGame; do
  grep -qF "Mode locker ${locker}ModeLocker: locked" "$out/stderr" || fail "$locker was not locked"
done
grep -qF "Mode locker CharacterTestModeLocker: unlocked (required week -1, story week 0)" "$out/stderr" ||
  fail "the character test was locked"
expect_pictures lockers-locked.png locker-warning.png
grey lockers-locked.png NoteUp 1 0
grey lockers-locked.png Skipstone 1 1
grey lockers-locked.png Shotting 0 2
grey lockers-locked.png TwoJiver 1 2
for at in "NoteUp 1 0" "Skipstone 1 1" "Shotting 0 2" "TwoJiver 1 2" "Challenge 0 4"; do
  set -- $at
  lock lockers-locked.png "$1's lock" "$2" "$3" 0.15
  caption lockers-locked.png "$1's caption clear of its lock" "$2" "$3"
done
plain lockers-locked.png CharacterTest 0 5
lock lockers-locked.png "no lock on the character test" 0 5 0 0
# The warning's green description line.
expect_shows locker-warning.png "the warning's description" 40 300 500 560 0.102 0.635 0 0.002
expect_stored WeekUnlock-week2-StoryMode=1

script_run 60 mode-locker-open.txt
expect_scenes "Startup Home ModeSelect2 Challenge"
grep -qF "Mode locker ChallengeModeLocker: unlocked (required week 0, story week 1)" "$out/stderr" ||
  fail "the challenge was not unlocked on the second visit"
expect_pictures lockers-unlocked.png
plain lockers-unlocked.png NoteUp 1 0
lock lockers-unlocked.png "no lock on the challenge" 0 4 0 0
exit 0
