#!/usr/bin/env bash
# A whole story week end to end, headless, from the start-up loader: home,
# mode select, the story sub-screen on week 1, "tutorial" and "song1" played
# from their charts, and the week clear panel, whose continue pays the
# week's coins and unlocks week 2. Checked from outside: exit 0, the scene
# lines in order, no failed script line, no error before the continue press
# (week 2's first song is not in the build, so its download may fail after
# it), the pictures, and the completion, unlock and week best in the store.
#   game_script_story_week.sh <game> <scripts folder>
set -u
game="$(readlink -f "$1")"
scripts="$(readlink -f "$2")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $1"; echo "--- stdout"; cat "$out/stdout"; echo "--- errors and warnings"; grep -v "^\[info\]" "$out/stderr"; exit 1; }

mkdir -p "$out/data"
# No tutorial game after the first home visit: play leads to mode select.
echo '{"IGTSGIFT": 0}' >"$out/data/remote_config.json"
(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --seconds 150 --data-dir "$out/data" \
  --input-script "$scripts/story-week.txt" >"$out/stdout" 2>"$out/stderr")
status=$?
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "input script: line" "$out/stderr" && fail "a script line failed or never completed"
grep -q "input script: shot written to week-clear.png" "$out/stderr" || fail "no week clear picture"
sed '/input script: shot written to week-clear.png/q' "$out/stderr" | grep -q "^\[error\]" &&
  fail "errors in the log before the continue press"

scenes="$(sed -n 's/.*input script: scene \(.*\)$/\1/p' "$out/stderr" | tr '\n' ' ')"
[ "$scenes" = "Startup Home ModeSelect2 Game GameResult Game GameResult " ] || fail "scenes: $scenes"

for picture in week-select.png week-clear.png; do
  [ "$(head -c 8 "$out/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "$picture is missing or not a PNG"
done

store="$out/data/prefs.sqlite"
value() { sqlite3 "$store" "select value from prefs where key = '$1'"; }
[ "$(value WeekComplete-week1-StoryMode)" = 1 ] || fail "week 1 is not stored as completed"
[ "$(value WeekUnlock-week2-StoryMode)" = 1 ] || fail "week 2 is not stored as unlocked"
best="$(value high_score_StoryMode_week-week1)"
[ -n "$best" ] && [ "$best" -gt 0 ] || fail "no week best score for week 1 ($best)"
cat "$out/stdout"
echo "script story week ok (week score $best)"
