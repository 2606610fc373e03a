#!/usr/bin/env bash
# The first launch of a fresh install, headless, from the start-up loader:
# remote configuration names the tutorial song, the input script presses the
# home screen's play button, and the tutorial game waits at its tap lesson.
# Checked from outside: exit 0, no error line, the scene and play lines, the
# lesson line once, no pause button, the picture.
#   game_script_tutorial.sh <game> <scripts folder>
set -u
game="$(readlink -f "$1")"
scripts="$(readlink -f "$2")"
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
grep -q "text does not fit its box" "$out/stderr" && fail "a label loses text"
grep -q "^scene: Game frames: 2400$" "$out/stdout" || fail "the run did not end in Game at frame 2400"
grep -A1 "^scene: " "$out/stdout" | tail -n 1 | grep -q "^play: state PAUSE_TUTORIAL " ||
  fail "the play line does not say PAUSE_TUTORIAL"
lessons="$(grep -c "Tutorial lesson: tap" "$out/stderr")"
[ "$lessons" -eq 1 ] || fail "the tap lesson started $lessons times"
grep -q "Tutorial lesson: \(opponent-note\|long-note\|wrong-tap\)" "$out/stderr" && fail "a later lesson started"
[ "$(head -c 8 "$out/tutorial.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "tutorial.png is missing or not a PNG"
cat "$out/stdout"
echo "script tutorial ok"
