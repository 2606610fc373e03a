#!/usr/bin/env bash
# The built-in week event end to end, headless, from the start-up loader:
# home, mode select's event button, the event screen, week 0's song won in
# "GameEventMode", the result's Next back to the event screen, and week 0's
# rewards received there. Checked from outside: exit 0, no error line, the
# scene lines in order, the stored week unlock, receipt and item unlock,
# the analytics events in order and the pictures.
#   game_script_week_event.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"
echo '{"IGTSGIFT": 0, "CSONGOE": 1}' >"$out/data/remote_config.json"

script_run 90 week-event.txt
expect_scenes "Startup Home ModeSelect2 EventWeek GameEventMode GameResult EventWeek"
grep -q "Game result: WIN " "$out/stderr" || fail "week 0's song was not won"

# The preference store holds the event's progress.
expect_stored "EventWeekcurrent-week-unlock=1" "EventWeek_reward_0=1" "UnlockCharacterevent-hero=1"

play="$(grep -n '"Event:EventWeek:play_week_0"' "$out/data/analytics.jsonl" | head -n 1 | cut -d: -f1)"
receive="$(grep -n '"Event:EventWeek:receive_reward_week_0"' "$out/data/analytics.jsonl" | head -n 1 | cut -d: -f1)"
[ -n "$play" ] || fail "no analytics event Event:EventWeek:play_week_0"
[ -n "$receive" ] || fail "no analytics event Event:EventWeek:receive_reward_week_0"
[ "$play" -lt "$receive" ] || fail "the receipt was reported before the play"

expect_pictures event.png event-week-done.png event-reward.png event-after.png
# Week 0's reward shows its picture (a badge on the rewards row), not a
# white square.
expect_shows event.png "week 0's reward picture" 243 320 317 394 1 1 1 0 0.5
expect_shows event.png "the rewards row round week 0's badge" 243 320 250 327 0.24 0.16 0.3 0.9
# The rows' side bars: yellow where the event stands now, green where it is
# done. Week 0 current with its rewards listed; week 0 done, its rewards
# and week 1 next; the received rewards over the dimmed screen; the rewards
# done too.
expect_shows event.png "week 0 current" 21 135 30 275 1 0.82 0.2 0.9
expect_shows event.png "week 1's companion reward" 186 630 258 700 0.85 0.3 0.5 0.1
expect_shows event-week-done.png "week 0 done" 21 135 30 275 0.2 0.8 0.4 0.9
expect_shows event-week-done.png "its rewards to collect" 21 300 30 420 1 0.82 0.2 0.9
expect_shows event-reward.png "REWARD RECEIVED" 100 355 440 390 1 1 1 0.1
expect_shows event-reward.png "the dimmed screen" 40 835 220 885 0.075 0.059 0.118 0.8
expect_shows event-after.png "week 0's rewards done" 21 300 30 420 0.2 0.8 0.4 0.9
expect_shows event-after.png "week 1 current" 21 442 30 585 1 0.82 0.2 0.9
cat "$out/stdout"
echo "script week event ok"
