#!/usr/bin/env bash
# "GameDownToUpLandscape" opened straight away on song1 in bot play: the
# two lane sets on a portrait screen (540 x 960), every player note judged
# PERFECT on the player's set, to a won result.
#   game_landscape_portrait_bot_run.sh <game>
set -u
game="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "$1"; cat "$out/stdout"; grep -v "^\[info\]" "$out/stderr"; exit 1; }

SDL_AUDIODRIVER=dummy "$game" --headless --scene GameDownToUpLandscape --song song1 --bot-play --seconds 40 \
  --data-dir "$out/data" --screenshot "$out/end.png" >"$out/stdout" 2>"$out/stderr"
[ $? -eq 0 ] || fail "game exited with an error"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -q "^scene: GameResult " "$out/stdout" || fail "the run did not end on GameResult"
grep -q "Game result: WIN perfect 12 good 0 cool 0 bad 0 miss 0 " "$out/stderr" ||
  fail "not every player note judged PERFECT"
size="$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' \
  "$out/end.png")"
[ "$size" = "540x960" ] || fail "the screen is $size, not portrait"
echo "landscape portrait bot run ok"
