#!/usr/bin/env bash
# Plays "song1" on hard headless on a fresh data folder with no touches: the
# stage loads its first sub-stage under the overlay before the countdown,
# switches to the second after 3.5 s and to the third after 7.5 s of music,
# each once; the run ends on the result scene after 1800 frames with no
# error in the log. A second run cut at 10 s, while the second sub-stage is
# shown, writes its picture.
#   game_hard_stage_run.sh <game>
set -u
game="$1"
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
echo "hard stage run ok"
