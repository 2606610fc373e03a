#!/usr/bin/env bash
# The developer scene "DataCheck" on the built-in content, headless:
#   game_dev_data_check.sh <game>
# Every character of the built-in stages is checked and complete; the map
# check reports exactly the four stages without a music clip of their own
# (the songs play their own audio files); the song check reports exactly
# the one song whose chart comes in its pack (song3), then closes; no other
# error is logged.
set -u
game="$(readlink -f "$1")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $1"; echo "--- log"; grep -v "^\[info\] input" "$out/stderr"; exit 1; }

(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene DataCheck --seconds 2 --data-dir "$out/data" \
  >"$out/stdout" 2>"$out/stderr") || fail "game exited with $?"
grep -q -x "\[info\] TestAllMusicFileInMapData" "$out/stderr" || fail "the map check did not run"
characters="$(grep -c "^\[info\] START Checking character " "$out/stderr")"
[ "$characters" -ge 8 ] || fail "$characters characters checked, expected every character of the four stages"
expected="[error] Chua gan file nhac cho map tutorial
[error] Chua gan file nhac cho map song1
[error] Chua gan file nhac cho map song1-easy
[error] Chua gan file nhac cho map song1-hard
[error] Thieu level trong build song3"
errors="$(grep "^\[error\]" "$out/stderr")"
[ "$errors" = "$expected" ] || fail "the findings differ: $errors"
last="$(grep -n -x "\[info\] Hoan thanh unit test songData" "$out/stderr" | cut -d: -f1)"
[ -n "$last" ] || fail "the song check did not close"
[ "$last" -gt "$(grep -n "Thieu level trong build song3" "$out/stderr" | cut -d: -f1)" ] ||
  fail "the closing line came before the song findings"
echo "$characters characters checked; findings as expected"
