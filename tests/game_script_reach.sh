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

case "$which" in
covered)
  script_run_refused 30 reach-covered.txt \
    "input script: line 15: press Canvas/Modes/StoryMode: the tap at (140, 710) lands on Canvas/ModeWarning"
  grep -q "Mode locker TwoJiverModeLocker: locked" "$out/stderr" || fail "the two-player button was not locked"
  ;;
never_completed)
  script_run_refused 30 reach-never-completed.txt "input script: line 11 never completed"
  expect_scenes "Startup Home ModeSelect2"
  ;;
*) fail "usage: game_script_reach.sh <game> <scripts folder> covered|never_completed" ;;
esac
echo "script reach $which ok"
