#!/usr/bin/env bash
# "clear_song1_normal" in the running game, headless, each run on a fresh
# data folder from the game scene on song1 at normal:
#   hit:    every note hit (achievement-song1.txt): collected, its analytics
#           event once, a third notification beside the first two, and the
#           two rewards of the others still handed over;
#   misses: four notes missed and the song still won
#           (achievement-song1-misses.txt): not collected, no analytics
#           event, while "first_win" is.
#   game_script_achievement_song1.sh <game> <scripts folder> <png_probe> hit|misses
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
key=AchievementStorage_Collected_clear_song1_normal
event=ICustomGameEvent:OnCollectedAchievement:clear_song1_normal
collections() { grep -c "\"$event\"" "$out/data/analytics.jsonl"; }

case "$4" in
  hit)
    script_run 60 achievement-song1.txt --scene Game --song song1
    expect_scenes "Game GameResult"
    grep -q "^result: VICTORY .* Misses:0 " "$out/stdout" || fail "the run report shows no win without a miss"
    grep -q "^selection: .* difficulty normal " "$out/stdout" || fail "song1 was not played at normal"
    expect_stored "$key=1" AchievementStorage_Collected_first_win=1 AchievementStorage_Collected_hidden_song_one=1
    [ "$(collections)" = 1 ] || fail "$event logged $(collections) times, expected once"
    grep -q "RewardSystem: received 2 rewards" "$out/stderr" || fail "the two rewards never reached the reward system"
    # The third notification (the file's order: first_win, hidden_song_one,
    # clear_song1_normal) ends the grid's first row, without a second icon.
    expect_shows achievement-notification.png "the third notification" 372 342 524 394 0.2 0.45 0.3 0.5
    expect_shows achievement-notification.png "no second icon on the third" 513 335 531 353 0.2 0.45 0.3 0.9
    ;;
  misses)
    script_run 60 achievement-song1-misses.txt --scene Game --song song1
    expect_scenes "Game GameResult"
    grep -q "^result: VICTORY .* Misses:4 " "$out/stdout" || fail "the run report shows no win with four misses"
    expect_stored AchievementStorage_Collected_first_win=1
    [ -z "$(stored_value "$key")" ] || fail "$key is set: $(stored_value "$key")"
    [ "$(collections)" = 0 ] || fail "$event logged for a game with four misses"
    ;;
  *) echo "usage: game_script_achievement_song1.sh <game> <scripts folder> <png_probe> hit|misses"; exit 2 ;;
esac
cat "$out/stdout"
echo "script achievement song1 $4 ok"
