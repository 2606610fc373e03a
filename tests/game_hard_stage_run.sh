#!/usr/bin/env bash
# Plays "song1" on hard headless on a fresh data folder with no touches: the
# stage loads its first sub-stage under the overlay before the countdown,
# switches to the second after 3.5 s and to the third after 7.5 s of music,
# each once; the run ends on the result scene after 1800 frames with no
# error in the log. A second run cut at 10 s, while the second sub-stage is
# shown, writes its picture, which must show that sub-stage's cast.
#   game_hard_stage_run.sh <game> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
game="$1"
probe="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "$1"; cat "$out/stderr"; exit 1; }

SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --difficulty hard --seconds 30 \
  --data-dir "$out/data" >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stdout"
[ $status -eq 0 ] || fail "game exited with $status"
for id in switch-a switch-b switch-c; do
  [ "$(grep -c "All mod load map $id\$" "$out/stderr")" -eq 1 ] || fail "sub-stage $id not shown exactly once"
done
first=$(grep -n "All mod load map switch-a" "$out/stderr" | head -1 | cut -d: -f1)
playing=$(grep -n "GameController: state PREPARING -> PLAYING" "$out/stderr" | head -1 | cut -d: -f1)
[ -n "$playing" ] || fail "the game never reached PLAYING"
[ "$first" -lt "$playing" ] || fail "the first sub-stage came after the countdown"
grep -q "^scene: GameResult frames: 1800$" "$out/stdout" || fail "the run did not end on the result scene"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"

SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --difficulty hard --seconds 10 \
  --data-dir "$out/data2" --screenshot "$out/shot.png" >"$out/stdout" 2>"$out/stderr"
[ $? -eq 0 ] || fail "the cut run exited with an error"
grep -q "All mod load map switch-b" "$out/stderr" || fail "the cut run never showed switch-b"
grep -q "All mod load map switch-c" "$out/stderr" && fail "the cut run already showed switch-c"
[ -s "$out/shot.png" ] || fail "no screenshot"

# What the picture shows at that time: "switch-b"'s backdrop behind the
# lanes, its skeletal opponent left of the centre, the spinning prop at rest
# after its six turns (a note covers its left part then, its right end shows)
# and the counter's "Spins: 6" above it, thin text on the backdrop rather
# than a solid block. Rectangles are pixels of the 540x960 headless frame,
# each some 20 pixels larger than what it samples so that a small shift of
# the camera or the cast keeps it; colours are the stage content's own.
expect_shows shot.png "the switch-b backdrop" 0 60 539 899 0.32 0.16 0.3 0.5
expect_shows shot.png "the skeletal opponent" 60 220 180 400 0.7 0.45 1.0 0.1
expect_shows shot.png "the spinning prop" 180 260 300 310 0.95 0.5 0.7 0.01
expect_shows shot.png "the counter's text" 160 182 310 214 1 1 1 0.03 0.4
expect_shows shot.png "the counter's text over the backdrop" 160 182 310 214 0.32 0.16 0.3 0.4
echo "hard stage run ok"
