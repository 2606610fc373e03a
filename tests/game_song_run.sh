#!/usr/bin/env bash
# Plays "song1" in the game scene headless on a fresh data folder: the
# countdown switches to PLAYING, the song ends in PRE_GAME_OVER, nothing
# logs an error and the last frame, the result's buttons, is written; a
# song id the catalogue lacks is a usage error.
#   game_song_run.sh <game> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
game="$1"
probe="$(readlink -f "$2")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --seconds 40 --data-dir "$out/data" \
  --screenshot "$out/shot.png" >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stdout"
fail() { echo "$1"; cat "$out/stderr"; exit 1; }
[ $status -eq 0 ] || fail "game exited with $status"
playing=$(grep -n "GameController: state PREPARING -> PLAYING" "$out/stderr" | head -1 | cut -d: -f1)
ended=$(grep -n "GameController: state PLAYING -> PRE_GAME_OVER" "$out/stderr" | head -1 | cut -d: -f1)
[ -n "$playing" ] || fail "the game never reached PLAYING"
[ -n "$ended" ] || fail "the song never ended"
[ "$playing" -lt "$ended" ] || fail "the song ended before it played"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
[ -s "$out/shot.png" ] || fail "no screenshot"
expect_shows shot.png "the result's buttons" 35 572 505 628 0.24 0.24 0.33 0.7

SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song no-such-song --seconds 1 --data-dir "$out/data" \
  >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown song id is not a usage error"
echo "song run ok"
