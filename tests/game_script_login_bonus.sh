#!/usr/bin/env bash
# The login bonus claimed on a second simulated day, headless: three runs
# from the start-up loader on one data folder, where only wall_clock.txt
# changes between them.
#   day 1 (03/07/2026 09:00, login-day1.txt): the popup opens by itself,
#         Claim grants day 1's "neon" note theme and the reward popup shows
#         its icon;
#   day 2 (03/08/2026 09:00, login-day2.txt): the popup opens at login day
#         2 with day 1 grey and marked, day 2 yellow and the rest pink;
#         Claim grants one random hero, shown by its icon, and hides Claim;
#   day 2 again (login-day2-again.txt): the day counts again, the popup
#         stays closed and the login-bonus button opens it.
# The coin view reads the starting balance on every run.
#   game_script_login_bonus.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

# Pixels of the 540x960 headless frame. Day cells are 110x100 from
# (30, 135), four a row, 120 apart; the reward icon fills (210, 145)-(330, 265).
cell_corner() { # <index> -> "x0 y0 x1 y1" of the cell's top-left corner, where only its tint shows
  local x=$((30 + ($1 % 4) * 120)) y=$((135 + ($1 / 4) * 110))
  echo "$((x + 5)) $((y + 5)) $((x + 25)) $((y + 15))"
}
icon() { expect_shows "$1" "$2's icon" 210 145 330 265 "${@:3}" 0.003; }
coins() { expect_shows "$1" "the coin view" 25 20 50 44 1 0.8 0.15 0.9; }

echo "03/07/2026 09:00" >"$out/data/wall_clock.txt"
script_run 40 login-day1.txt
expect_scenes "Startup Home"
for line in "wall clock: faked at 03/07/2026 09:00" "Login bonus: calendar default login day 1" \
  "Login bonus: claimed day 1 of default" "Reward unlocked: NOTE-UnlockCharacterneon"; do
  grep -qF "$line" "$out/stderr" || fail "no line '$line'"
done
expect_pictures login-day1.png reward-day1.png
expect_shows login-day1.png "day 1 claimable" $(cell_corner 0) 1 0.9216 0.0157 0.9
icon reward-day1.png neon 0.2 1 0.8
coins login-day1.png
# Days 3 and 5 (a background, a song) show their pictures, not white squares.
expect_shows login-day1.png "day 3's reward picture" 297 143 353 199 1 1 1 0 0.5
expect_shows login-day1.png "day 5's reward picture" 57 253 113 309 1 1 1 0 0.5

echo "03/08/2026 09:00" >"$out/data/wall_clock.txt"
script_run 40 login-day2.txt
grep -qF "Login bonus: calendar default login day 2" "$out/stderr" || fail "day 2 was not counted"
heroes="$(grep -c "Reward unlocked: UnlockCharacterhero-\(azure\|lime\|crimson\)$" "$out/stderr")"
[ "$heroes" = 1 ] || fail "$heroes heroes granted"
[ "$(grep -c "Reward unlocked: " "$out/stderr")" = 1 ] || fail "more than the hero was granted"
hero="$(sed -n 's/.*Reward unlocked: UnlockCharacter\(hero-[a-z]*\)$/\1/p' "$out/stderr")"
expect_shows login-day2.png "day 1 claimed" $(cell_corner 0) 0.5 0.5 0.5 0.9
expect_shows login-day2.png "day 1's claimed mark" 100 137 138 142 0.15 0.8 0.3 0.9
expect_shows login-day2.png "day 2 claimable" $(cell_corner 1) 1 0.9216 0.0157 0.9
for day in 2 3 4 5 6; do
  expect_shows login-day2.png "day $((day + 1)) to come" $(cell_corner $day) 1 0.0706 0.8588 0.9
done
case "$hero" in
  hero-azure) icon reward-day2.png "$hero" 0.2 0.9 0.95 ;;
  hero-lime) icon reward-day2.png "$hero" 0.7 1 0.3 ;;
  hero-crimson) icon reward-day2.png "$hero" 1 0.35 0.35 ;;
esac
# Claim's caption before the claim, none after.
expect_shows login-day2.png "the Claim button" 80 385 240 425 1 1 1 0.01
expect_shows claimed-day2.png "no Claim button" 80 385 240 425 1 1 1 0 0
coins login-day2.png

script_run 40 login-day2-again.txt
grep -qF "Login bonus: calendar default login day 2" "$out/stderr" || fail "day 2 was not counted again"
grep -q "Login bonus: claimed" "$out/stderr" && fail "a day was claimed again"
# Day 3's pink cell shows only once the button opened the popup.
expect_shows home-day2-again.png "no login popup" $(cell_corner 2) 1 0.0706 0.8588 0 0
expect_shows button-day2-again.png "the login popup" $(cell_corner 2) 1 0.0706 0.8588 0.9
expect_shows button-day2-again.png "day 2 claimed" $(cell_corner 1) 0.5 0.5 0.5 0.9
coins home-day2-again.png
exit 0
