#!/usr/bin/env bash
# The lucky-star boost in the running game, headless, two runs each on a
# fresh data folder from the start-up loader:
#   boosted: the song list's lucky-star boost (a rewarded ad), song1 played
#            with every note hit, the boost item tapped when the music
#            starts (boost-lucky-star.txt);
#   plain:   the same song and taps without the boost (boost-none.txt).
# The boosted run generates and activates the item once each and logs the
# boost's analytics event; the plain run does neither. Both win with the
# same misses, and the boosted score is the plain one plus the points of
# the hits within the item's 10 s window, which count twice. song1's last
# player note (9.2, lane 3) is hit at music time 9.425 and its longest one
# (8.4, 1 s) ends at 9.4, all within 10 s of the tap at the music's start:
# every hit's points count twice, so the boosted score is twice the plain.
#   game_script_boost_lucky_star.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
score() { sed -n 's/^result: .*| Score:\([0-9][0-9]*\) .*/\1/p' "$1"; }
misses() { sed -n 's/^result: .* Misses:\([0-9][0-9]*\) .*/\1/p' "$1"; }
count() { grep -c "$1" "$2"; }

script_run 90 boost-lucky-star.txt
expect_scenes "Startup Home ModeSelect2 LevelSelect2 Game GameResult"
grep -q "^result: VICTORY " "$out/stdout" || fail "the boosted run did not win"
[ "$(count "Lucky item generated: LuckyStarItemBoost" "$out/stderr")" = 1 ] || fail "the boost item was not generated once"
[ "$(count "Lucky item activated: LuckyStarItemBoost for 10 s" "$out/stderr")" = 1 ] ||
  fail "the boost item was not activated once"
grep -q '"BoostItem:LuckyStar:[^"]*"' "$out/data/analytics.jsonl" || fail "no BoostItem:LuckyStar analytics event"
expect_pictures boosts.png lucky-item.png result-boost.png
# The lit star beside the health bar's right end, and the score line.
expect_shows lucky-item.png "the lit star beside the health bar" 462 888 502 932 1 0.85 0.2 0.2
# The hand hint (white) on the star's lower part, whole inside the frame.
expect_shows lucky-item.png "the hand hint" 480 890 515 955 0.95 0.95 0.95 0.05
expect_shows lucky-item.png "nothing of the hand at the frame's edge" 470 956 530 959 0.95 0.95 0.95 0 0
expect_shows boosts.png "the star boost's in-use mark" 440 890 462 910 0.2 0.851 0.349 0.4
expect_shows boosts.png "no mark on the others" 5 890 430 910 0.2 0.851 0.349 0 0.001
expect_shows result-boost.png "the score line" 130 295 410 318 1 1 1 0.02
boosted_score="$(score "$out/stdout")"
boosted_misses="$(misses "$out/stdout")"
mv "$out/stdout" "$out/stdout-boosted"
mv "$out/stderr" "$out/stderr-boosted"

rm -rf "$out/data"
mkdir -p "$out/data"
echo '{"IGTSGIFT": 0}' >"$out/data/remote_config.json"
script_run 90 boost-none.txt
expect_scenes "Startup Home ModeSelect2 LevelSelect2 Game GameResult"
grep -q "^result: VICTORY " "$out/stdout" || fail "the plain run did not win"
grep -q "Lucky item" "$out/stderr" && fail "the plain run logged a lucky item"
grep -q '"BoostItem:' "$out/data/analytics.jsonl" && fail "the plain run logged a boost"
expect_pictures result-none.png
expect_shows result-none.png "VICTORY" 165 95 374 144 0.984 0.937 0.451 0.1
expect_shows result-none.png "the replay button" 35 652 245 708 0.24 0.24 0.33 0.8
plain_score="$(score "$out/stdout")"
[ "$(misses "$out/stdout")" = "$boosted_misses" ] || fail "misses differ: $boosted_misses boosted, $(misses "$out/stdout") plain"
[ -n "$plain_score" ] && [ "$plain_score" -gt 0 ] || fail "no plain score"
[ "$boosted_score" = $((plain_score + plain_score)) ] ||
  fail "boosted score $boosted_score, expected $plain_score plus the doubled hits' $plain_score"
cat "$out/stdout-boosted" "$out/stdout"
echo "script boost lucky star ok"
