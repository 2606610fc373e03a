#!/usr/bin/env bash
# The story to its last week end to end, headless, from the start-up loader
# on a fresh data folder with no network. The first launch: home, mode
# select, the story sub-screen on week 1, "tutorial" and "song1" played from
# their charts, and the week clear panel, whose continue pays the week's
# coins, unlocks week 2 and starts its first song, "song2", built in. The
# second launch of that folder, in bot play: week 2's Start, "song2" and
# "song3" to the last week's clear, which announces no week, and its
# continue back to mode select. Checked from outside: exit 0, the scene
# lines in order, no failed script line, no error and no web request, the
# pictures, the completion, unlock and week best in the store, and the five
# mode unlocks announced once each.
#   game_script_story_week.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
script_run 150 story-week.txt
grep -q "input script: shot written to week-clear.png" "$out/stderr" || fail "no week clear picture"
expect_scenes "Startup Home ModeSelect2 Game GameResult Game GameResult Game"
grep -q "^scene: Game " "$out/stdout" || fail "the run did not end in week 2's first game"
grep -Eq "^selection: mode StoryMode song song2 difficulty normal " "$out/stdout" || fail "week 2 did not start song2"
grep -q "WebRequest" "$out/stderr" && fail "a web request"
grep -q "Download song fail" "$out/stderr" && fail "a download failure"

expect_pictures week-select.png song1-result.png week-clear-notified.png week-clear.png
# Week 1's dancing character, drawn on its item (its body colour).
expect_shows week-select.png "week 1's character" 0 0 539 959 0.95 0.55 0.3 0.001
# The week clear's best score (its yellow, #FBEF73) shows 6 s after the
# panel, clear of the notifications and the reward popup.
expect_shows week-clear.png "the week's best score" 240 160 459 186 0.984 0.937 0.451 0.03
# The nine notifications of the first week clear (their green) lie in the
# band between the result's lines and its buttons: nearly all of Next and of
# the week clear's Continue shows, 2 s into the result and 1 s into the
# week clear.
expect_shows song1-result.png "the notifications" 6 332 534 560 0.2 0.45 0.3 0.5
expect_shows song1-result.png "Next clear of the notifications" 290 568 510 632 0.2 0.45 0.3 0 0.02
expect_shows week-clear-notified.png "the notifications" 6 332 534 560 0.2 0.45 0.3 0.5
expect_shows week-clear-notified.png "Continue clear of the notifications" 150 778 390 842 0.2 0.45 0.3 0 0.02
# Week 1's tracks, its start button and its node on the map; the week clear
# panel's Continue and the line announcing the week it unlocks.
expect_shows week-select.png "week 1's tracks" 100 385 320 465 1 1 1 0.02
expect_shows week-select.png "the start button" 180 595 360 655 0.196 0.157 0.314 0.8
expect_shows week-select.png "week 1's node" 55 748 175 868 1 0.929 0.451 0.2
expect_shows week-clear.png "Continue" 160 780 380 840 0.157 0.157 0.251 0.8
expect_shows week-clear.png "the unlocked week" 100 262 440 282 0.973 0.91 0.439 0.04

expect_stored WeekComplete-week1-StoryMode=1 WeekUnlock-week2-StoryMode=1

# Clearing the first week (the remote unlock weeks are 0) announces the five
# mode unlocks, each once: the tutorial is not waited for.
for mode in NodeUpModeAchievement ChallengeAchievement SkipstoneModeAchievement ShottingModeAchievement \
  TwoJiverModeAchievement; do
  count="$(grep -c "\"ICustomGameEvent:OnCollectedAchievement:$mode\"" "$out/data/analytics.jsonl")"
  [ "$count" = 1 ] || fail "$mode collected $count times"
done
best="$(stored_value high_score_StoryMode_week-week1)"
[ -n "$best" ] && [ "$best" -gt 0 ] || fail "no week best score for week 1 ($best)"
cat "$out/stdout"

# Week 2, on the second launch.
script_run 150 story-week-two.txt --bot-play
expect_scenes "Startup Home ModeSelect2 Game GameResult Game GameResult ModeSelect2"
grep -q "^scene: ModeSelect2 " "$out/stdout" || fail "the run did not end on mode select"
[ "$(grep -c "^\[info\] Game result: WIN perfect 10 " "$out/stderr")" = 2 ] || fail "song2 and song3 not both won"
grep -q "WebRequest" "$out/stderr" && fail "a web request in week 2"
grep -qx "\[info\] input script: active Canvas/WeekClear/UnlockWeek 0" "$out/stderr" || fail "the last week announces a week"
grep -qx "\[info\] input script: active Canvas/CommonPopup/Container 0" "$out/stderr" || fail "a popup over mode select"
expect_pictures week-two-select.png week-two-clear.png week-two-after.png
expect_stored WeekComplete-week2-StoryMode=1
cat "$out/stdout"
echo "script story week ok (week score $best)"
