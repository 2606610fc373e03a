#!/usr/bin/env bash
# "song1" on easy, unplayed, headless on a fresh data folder: the stage
# scripts itself through its event items and triggers. The sample event is
# logged exactly three times (the beat-12 record, the veto's delayed trigger,
# the 10 s trigger), nothing logs an error and the run ends on the result
# scene after 40 s (2400 frames). A second run, cut while the step-24 zoom
# holds (before the beat-12 reset at 6.5 s of music), writes its last frame:
# the stage and the lanes drawn larger, the first character and the last
# lane reaching where the unzoomed frame shows the background (the
# character's head, above the letter game that the stage opens at 1 s over
# the middle of the screen).
#   game_stage_script_run.sh <game> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
game="$1"
probe="$(readlink -f "$2")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "$1"; cat "$out/stderr"; exit 1; }

SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --difficulty easy --seconds 40 \
  --data-dir "$out/data" >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stdout"
[ $status -eq 0 ] || fail "game exited with $status"
grep "^scene: " "$out/stdout" | tail -n 1 | grep -qx "scene: GameResult frames: 2400" || fail "the run did not end on GameResult after 2400 frames"
count=$(grep -c "Trigger Sample Event" "$out/stderr")
[ "$count" -eq 3 ] || fail "the sample event was logged $count times, not 3"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"

SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --difficulty easy --seconds 9.5 \
  --data-dir "$out/zoom" --screenshot "$out/zoom.png" >"$out/stdout" 2>"$out/stderr"
status=$?
[ $status -eq 0 ] || fail "the zoom run exited with $status"
[ -s "$out/zoom.png" ] || fail "no screenshot of the zoom"
expect_shows zoom.png "the first character zoomed" 55 262 95 298 1 0.451 0.451 0.5
expect_shows zoom.png "the last lane zoomed" 530 720 539 830 0.502 0.2 0.2 0.5
echo "stage script run ok"
