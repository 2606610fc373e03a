#!/usr/bin/env bash
# A scripted run fails as a player's attempt would, headless from the
# start-up loader on a fresh data folder:
#   covered:        reach-covered.txt's press of Story under the two-player
#                   lock warning: no tap, the line's error naming the warning,
#                   exit 1;
#   never_completed: reach-never-completed.txt's tap-at with Home's play
#                   button as its path reaches mode select, then a log-text of
#                   a label that never shows is reported, exit 1.
#   game_script_reach.sh <game> <scripts folder> covered|never_completed
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
which="$3"

# The run, expected to fail with exit 1 and exactly one script error.
failing_run() {
  (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --seconds 30 --data-dir "$out/data" \
    --input-script "$scripts/$1" >"$out/stdout" 2>"$out/stderr")
  local status=$?
  [ $status -eq 1 ] || fail "game exited with $status, expected 1"
  [ "$(grep -c "^\[error\]" "$out/stderr")" -eq 1 ] || fail "not one error line"
  grep -qxF "[error] $2" "$out/stderr" || fail "no error line '$2'"
}

case "$which" in
covered)
  failing_run reach-covered.txt \
    "input script: line 15: press Canvas/Modes/StoryMode: the tap at (140, 710) lands on Canvas/ModeWarning"
  grep -q "Mode locker TwoJiverModeLocker: locked" "$out/stderr" || fail "the two-player button was not locked"
  ;;
never_completed)
  failing_run reach-never-completed.txt "input script: line 11 never completed"
  expect_scenes "Startup Home ModeSelect2"
  ;;
*) fail "usage: game_script_reach.sh <game> <scripts folder> covered|never_completed" ;;
esac
echo "script reach $which ok"
