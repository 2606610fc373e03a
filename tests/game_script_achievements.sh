#!/usr/bin/env bash
# The achievements in the running game, headless, in two runs on one data
# folder D (the song run makes it afresh, the list run reads what it left):
#   song: "song1" won from its chart (achievement-song.txt): three
#         notifications on the result scene, the two rewards handed to the
#         reward system, the collected flags and the counter in the store
#         and the collections in analytics;
#   list: the mode-select screen's achievement center (achievement-list.txt):
#         collected rows first without lock, then the counting row locked,
#         and its tap opening the free-play list with a search for its song.
# Pictures are kept in D for a look by hand.
#   game_script_achievements.sh <game> <scripts folder> <png_probe> song|list <D>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
which="$4"
data="$5"
store="$data/prefs.sqlite"
value() { sqlite3 "$store" "select value from prefs where key = '$1'"; }
# Rectangles are pixels of the 540x960 headless frame; colours are the
# panels' own.
shows() {
  local picture="$1"
  shift
  expect_shows "$data/$picture" "$@"
}

case "$which" in
  song)
    rm -rf "$data"
    mkdir -p "$data"
    (cd "$data" && SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --seconds 60 --data-dir "$data" \
      --input-script "$scripts/achievement-song.txt" >"$out/stdout" 2>"$out/stderr")
    [ $? -eq 0 ] || fail "game exited with an error"
    expect_script_kept
    scenes="$(sed -n 's/.*input script: scene \(.*\)$/\1/p' "$out/stderr" | tr '\n' ' ')"
    [ "$scenes" = "Game GameResult " ] || fail "scenes: $scenes"
    grep -q "RewardSystem: received 2 rewards" "$out/stderr" || fail "the two rewards never reached the reward system"
    grep -q "^result: VICTORY" "$out/stdout" || fail "the run report shows no win"
    # The notifications, three a row, in the band between the result's lines
    # and its buttons (cells of 172 x 72 from (6, 332), (184, 332) and
    # (362, 332), the next row from (6, 410)); only the second (the hidden
    # achievement over song1's cast) has a second icon, in its top right
    # corner.
    shows achievement-notification.png "the first notification" 16 342 168 394 0.2 0.45 0.3 0.5
    shows achievement-notification.png "the second notification" 194 342 346 394 0.2 0.45 0.3 0.5
    shows achievement-notification.png "the third notification" 372 342 524 394 0.2 0.45 0.3 0.5
    shows achievement-notification.png "no second icon on the first" 157 335 175 353 0.2 0.45 0.3 0.9
    shows achievement-notification.png "a second icon on the second" 335 335 353 353 0.2 0.45 0.3 0 0.5
    shows achievement-notification.png "no second icon on the third" 513 335 531 353 0.2 0.45 0.3 0.9
    # None of them over the result's buttons.
    shows achievement-notification.png "Home and Next clear" 30 568 510 632 0.2 0.45 0.3 0 0.001
    # "VICTORY" (its yellow, #FBEF73) reads whole at every moment of the
    # reveal: with the notifications up, with the reward popup over them,
    # and after they shrank.
    for at in 0.5 4.5 6.5; do
      shows "result-$at.png" "the caption at $at s" 165 95 374 144 0.984 0.937 0.451 0.12
    done
    # The reward popup lies low, under the result's buttons.
    shows result-4.5.png "the reward popup's panel" 30 856 510 870 0.2 0.16 0.3 0.9
    [ "$(value AchievementStorage_Collected_first_win)" = 1 ] || fail "first_win is not collected"
    [ "$(value AchievementStorage_Collected_hidden_song_one)" = 1 ] || fail "hidden_song_one is not collected"
    [ "$(value AchievementStorage_Collected_clear_song1_normal)" = 1 ] || fail "clear_song1_normal is not collected"
    [ "$(value AchievementCounterKey_song_one_three)" = 1 ] || fail "song_one_three did not count the song"
    [ -z "$(value AchievementStorage_Collected_song_one_three)" ] || fail "song_one_three is collected"
    [ -z "$(value AchievementStorage_Collected_first_loss)" ] || fail "first_loss is collected"
    for id in first_win hidden_song_one clear_song1_normal; do
      grep -q "ICustomGameEvent:OnCollectedAchievement:$id" "$data/analytics.jsonl" || fail "no analytics event for $id"
    done
    ;;
  list)
    [ -f "$store" ] || fail "no saved data from the song run in $data"
    (cd "$data" && SDL_AUDIODRIVER=dummy "$game" --headless --scene ModeSelect2 --seconds 30 --data-dir "$data" \
      --input-script "$scripts/achievement-list.txt" >"$out/stdout" 2>"$out/stderr")
    [ $? -eq 0 ] || fail "game exited with an error"
    expect_script_kept
    # Rows of 160 from the list's top (pixel 170, 8 apart): the four
    # collected ones (first_win, hidden_song_one, clear_song1_normal,
    # flawless_song1) without their lock, then the top edge of
    # song_one_three, locked, at the list's bottom (its bar at a third is
    # checked by the list's own tests).
    shows achievement-list.png "no lock on the first row" 420 182 500 202 0.5 0.1 0.15 0 0.05
    shows achievement-list.png "no lock on the second row" 420 350 500 370 0.5 0.1 0.15 0 0.05
    shows achievement-list.png "no lock on the third row" 420 518 500 538 0.5 0.1 0.15 0 0.05
    shows achievement-list.png "no lock on the fourth row" 420 686 500 706 0.5 0.1 0.15 0 0.05
    shows achievement-list.png "the lock on the fifth row" 420 850 500 857 0.5 0.1 0.15 0.4
    shows achievement-list.png "no bar on the first row" 145 307 235 317 0.3 0.85 0.4 0 0.02
    shows achievement-list.png "no bar on the fourth row" 145 811 235 821 0.3 0.85 0.4 0 0.02
    # The row's tap opened the free-play list searching for its song: the
    # box holds the name and one row stands.
    shows achievement-search.png "the search box" 400 157 535 205 0.93 0.93 0.93 0.7
    shows achievement-search.png "song1's row" 5 245 535 535 0.16 0.24 0.38 0.4
    shows achievement-search.png "no second row" 5 545 535 835 0.16 0.24 0.38 0 0.01
    [ "$(value LevelSelect2subScene)" = "" ] || fail "the search request is still stored: $(value LevelSelect2subScene)"
    for item in Achievement FreePlay; do
      grep -q "INavigationMenu:click:$item" "$data/analytics.jsonl" || fail "no navigation event for $item"
    done
    ;;
  *) echo "usage: game_script_achievements.sh <game> <scripts folder> <png_probe> song|list <D>"; exit 2 ;;
esac
cat "$out/stdout"
echo "script achievement $which ok"
