#!/usr/bin/env bash
# The first launch of a fresh install, headless, from the start-up loader:
# remote configuration names the tutorial song, the input script skips the
# intro and presses the home screen's play button, and the tutorial game is
# carried through its tap, opponent-note, long-note and wrong-tap lessons
# (each dialogue box tapped on to its end) to the next tap lesson, where it
# waits. Checked from outside: exit 0, no error or failed line, no label
# that loses text, the scene and play lines, the lessons in order, the
# pictures (the dialogue box's frame behind its text and the speaker's
# face, clear of the lane markers).
#   game_script_tutorial.sh <game> <scripts folder> <png_probe>
set -u
game="$(readlink -f "$1")"
scripts="$(readlink -f "$2")"
probe="$(readlink -f "$3")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $1"; echo "--- stdout"; cat "$out/stdout"; echo "--- errors and warnings"; grep -v "^\[info\]" "$out/stderr"; exit 1; }

mkdir -p "$out/data"
echo '{"TUTOSID": "tutorial"}' >"$out/data/remote_config.json"
(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$out/data" \
  --input-script "$scripts/tutorial-first-launch.txt" --seconds 40 --screenshot "$out/tutorial.png" \
  >"$out/stdout" 2>"$out/stderr")
status=$?
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -q "input script: line" "$out/stderr" && fail "a script line failed or never completed"
grep -q "text does not fit its box" "$out/stderr" && fail "a label loses text"
grep -q "^scene: Game frames: 2400$" "$out/stdout" || fail "the run did not end in Game at frame 2400"
grep -A1 "^scene: " "$out/stdout" | tail -n 1 | grep -q "^play: state PAUSE_TUTORIAL " ||
  fail "the play line does not say PAUSE_TUTORIAL"
lessons="$(sed -n 's/.*Tutorial lesson: //p' "$out/stderr" | uniq | tr '\n' ' ')"
[ "$lessons" = "tap opponent-note long-note wrong-tap tap " ] || fail "lessons: $lessons"
[ "$(grep -c "Tutorial lesson: tap" "$out/stderr")" -eq 3 ] || fail "not three tap lessons (two passed, one waiting)"
for picture in tutorial.png tutorial-dialogue.png; do
  [ "$(head -c 8 "$out/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "$picture is missing or not a PNG"
done
# The opponent-note dialogue (pixels of the 540x960 frame): the box over the
# upper screen (10..530 x 125..295) with its frame's cream rim, the frame's
# field behind the text and the opponent's face at its left; nothing of the
# box on the lane markers (12..526 x 669..777).
shows() {
  "$probe" "$out/tutorial-dialogue.png" "${@:2}" >"$out/probe" 2>&1 ||
    fail "the dialogue does not show $1: $(cat "$out/probe")"
}
shows "its frame's rim" 10 125 530 295 0.98 0.92 0.75 0.05
shows "the frame behind the text" 140 150 400 270 0.17 0.12 0.28 0.8
shows "the opponent's face" 33 165 123 255 0.45 0.2 0.25 0.5
shows "the lane markers clear of the rim" 12 669 526 777 0.98 0.92 0.75 0 0
shows "the lane markers clear of the frame" 12 669 526 777 0.17 0.12 0.28 0 0
cat "$out/stdout"
echo "script tutorial ok"
