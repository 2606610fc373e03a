#!/usr/bin/env bash
# Achievements of the running game, headless, each on a fresh data folder:
#   leave_early: song1 won and its result scene left by Home 1 s after the
#                notification (achievement-leave-early.txt): the rewards
#                still reach the reward system once, on mode select;
#   lose:        song1 lost to the result scene (achievement-lose.txt): its
#                one-shot lost-game activity completes first_loss only.
#   game_script_achievement_runs.sh <game> <scripts folder> leave_early|lose
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
which="$3"

case "$which" in
  leave_early)
    script_run 80 achievement-leave-early.txt --scene Game --song song1
    expect_scenes "Game GameResult LevelSelect2 ModeSelect2"
    grep -q "Game result: WIN" "$out/stderr" || fail "no winning game result line"
    [ "$(grep -c "RewardSystem: received 2 rewards" "$out/stderr")" = 1 ] || fail "the two rewards were not handed over once"
    grep -q "RewardSystem: received" <(sed -n '1,/input script: scene ModeSelect2/p' "$out/stderr") &&
      fail "rewards handed over before mode select"
    expect_stored AchievementStorage_Collected_first_win=1
    ;;
  lose)
    script_run 80 achievement-lose.txt --scene Game --song song1
    expect_scenes "Game GameResult"
    [ "$(grep -c "ICustomGameEvent:OnCollectedAchievement:first_loss\"" "$out/data/analytics.jsonl")" = 1 ] ||
      fail "first_loss was not collected once"
    grep -q "ICustomGameEvent:OnCollectedAchievement:first_win\"" "$out/data/analytics.jsonl" && fail "first_win is collected"
    expect_stored AchievementStorage_Collected_first_loss=1
    ;;
  *) echo "usage: game_script_achievement_runs.sh <game> <scripts folder> leave_early|lose"; exit 2 ;;
esac
cat "$out/stdout"
echo "script achievement $which ok"
