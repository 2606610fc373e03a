#!/usr/bin/env bash
# Achievements of the running game, headless, each on a fresh data folder:
#   leave_early: song1 won and its result scene left by Home 1 s after the
#                notification (achievement-leave-early.txt): the rewards
#                still reach the reward system once, on mode select;
#   lose:        song1 lost to the result scene (achievement-lose.txt): its
#                one-shot lost-game activity completes first_loss only;
#   quit_early:  song1 won (achievement-song.txt) and the game quit 1 s into
#                the result scene, before the rewards are handed over: the
#                next start's mode select grants them with their popup, the
#                start after that grants nothing;
#   kill_early:  the same with the game killed (SIGKILL) 1 s after the result
#                scene shows, from the free-play list it went on to.
#   game_script_achievement_runs.sh <game> <scripts folder>
#                                   leave_early|lose|quit_early|kill_early
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
which="$3"

# achievement-song.txt's play up to its result scene, then the given lines.
song_won_then() {
  sed '/^scene GameResult/,$d' "$scripts/achievement-song.txt" >"$out/run1.txt"
  printf '%s\n' "scene GameResult" "$@" >>"$out/run1.txt"
}

# Runs 2 and 3 on mode select after a first run that ended before the grant.
expect_owed_rewards_granted_once() {
  grep -q "Reward unlocked" "$out/run1.log" && fail "run 1 unlocked a reward"
  local run
  for run in 2 3; do
    SDL_AUDIODRIVER=dummy "$game" --headless --scene ModeSelect2 --seconds 10 --data-dir "$out/data" \
      >"$out/stdout" 2>"$out/run$run.log" || fail "run $run exited with $?"
  done
  # first_win's note theme is a random locked one (neon or ember).
  grep -Eq "Reward unlocked: NOTE-UnlockCharacter(neon|ember)$" "$out/run2.log" || fail "run 2 granted no note theme"
  grep -q "RewardSystem: received 2 rewards" "$out/run2.log" || fail "run 2 did not take both rewards"
  grep -q "RewardSystem: received" "$out/run3.log" && fail "run 3 granted again"
  [ -z "$(sqlite3 "$out/data/prefs.sqlite" "SELECT key FROM prefs WHERE key LIKE 'AchievementOwedRewards_%';")" ] ||
    fail "owed rewards left after the grant"
  cp "$out/run3.log" "$out/stderr"
}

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
  quit_early)
    song_won_then "wait 1" "quit"
    (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --seconds 60 \
      --data-dir "$out/data" --input-script "$out/run1.txt" >"$out/stdout" 2>"$out/run1.log") ||
      fail "run 1 exited with $?"
    expect_script_kept "$out/run1.log"
    grep -q "input script: scene GameResult" "$out/run1.log" || fail "run 1 never reached the result"
    expect_owed_rewards_granted_once
    ;;
  kill_early)
    # The free-play list has no reward system: the grant waits there for as
    # long as the run lasts, whatever the machine's speed.
    song_won_then "wait-for Canvas/AchievementNotification" "wait 0.5" "press Canvas/ResultPanel/Home" \
      "scene LevelSelect2" "wait 3600"
    (cd "$out" && SDL_AUDIODRIVER=dummy exec "$game" --headless --scene Game --song song1 --seconds 7200 \
      --data-dir "$out/data" --input-script "$out/run1.txt" >"$out/stdout" 2>"$out/run1.log") &
    pid=$!
    for _ in $(seq 600); do
      grep -q "input script: scene GameResult" "$out/run1.log" && break
      sleep 0.1
    done
    sleep 1
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    grep -q "input script: scene GameResult" "$out/run1.log" || fail "run 1 never reached the result"
    grep -q "input script: scene LevelSelect2" "$out/run1.log" || fail "run 1 was killed before the song list"
    grep -q "text does not fit its box" "$out/run1.log" && fail "a label loses text in run 1"
    expect_owed_rewards_granted_once
    ;;
  *) echo "usage: game_script_achievement_runs.sh <game> <scripts folder> leave_early|lose|quit_early|kill_early"
     exit 2 ;;
esac
cat "$out/stdout"
echo "script achievement $which ok"
