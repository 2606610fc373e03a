#!/usr/bin/env bash
# Counting and combined achievements in the running game, headless, on a
# fresh data folder (achievement-counting.txt): "song1" won on normal with
# every note hit, then through the song list back to mode select and its
# achievement center. Checked from outside: the scenes in order, the
# combined achievement collected and notified, the win counted once in the
# store, and the center's picture.
#   game_script_achievement_counting.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

script_run 90 achievement-counting.txt --scene Game --song song1
expect_scenes "Game GameResult LevelSelect2 ModeSelect2"
expect_stored AchievementStorage_Collected_flawless_song1=1 AchievementCounterKey_win_song1_thrice=1
[ -z "$(stored_value AchievementStorage_Collected_win_song1_thrice)" ] || fail "win_song1_thrice is collected"
expect_analytics "ICustomGameEvent:OnCollectedAchievement:flawless_song1"
expect_pictures achievements.png
grep -qF "input script: text Canvas/AchievementCenter/List/Content/win_song1_thrice/Progress/Detail: 1 / 3" "$out/stderr" ||
  fail "the counting row does not read 1 / 3"
# Rows of 160 from the list's top (pixel 170, 8 apart): the four collected
# ones (first_win, hidden_song_one, clear_song1_normal, flawless_song1)
# without their lock, flawless_song1 the fourth, then song_one_three locked.
# "win_song1_thrice" (1 / 3) is the seventh row, below the list's bottom;
# its line is checked by the list's own tests and its counter above.
expect_shows achievements.png "no lock on the fourth row" 420 686 500 706 0.5 0.1 0.15 0 0.05
expect_shows achievements.png "the lock on the fifth row" 420 850 500 857 0.5 0.1 0.15 0.4
cat "$out/stdout"
echo "script achievement counting ok"
