#!/usr/bin/env bash
# "GameDownToUpLandscape" opened straight away on song1 in bot play: the
# two lane sets on a portrait screen (540 x 960), every player note judged
# PERFECT on the player's set, to a won result. At music 3 (a picture): the
# player's set (layout 1, the first) in the left half, the other set dimmed
# in the right half, free space between them, and both singers whole on
# the stage, none cut at the screen's edge.
#   game_landscape_portrait_bot_run.sh <game> <scripts folder> <png_probe>
set -u
game="$1" scripts="$2" probe="$3"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "$1"; cat "$out/stdout"; grep -v "^\[info\]" "$out/stderr"; exit 1; }
shows() {
  local what="$1"
  shift
  "$probe" "$out/$@" >/dev/null || fail "$what: $("$probe" "$out/$@")"
}

(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene GameDownToUpLandscape --song song1 --bot-play \
  --seconds 40 --data-dir "$out/data" --input-script "$scripts/landscape-portrait-bot.txt" \
  --screenshot "$out/end.png" >"$out/stdout" 2>"$out/stderr")
[ $? -eq 0 ] || fail "game exited with an error"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -q "input script: line" "$out/stderr" && fail "a script line failed or never completed"
grep -q "^scene: GameResult " "$out/stdout" || fail "the run did not end on GameResult"
grep -q "Game result: WIN perfect 12 good 0 cool 0 bad 0 miss 0 " "$out/stderr" ||
  fail "not every player note judged PERFECT"
size="$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' \
  "$out/end.png")"
[ "$size" = "540x960" ] || fail "the screen is $size, not portrait"

shot=landscape-portrait.png
# The player's receptors (lanes 0 and 3) in the left half, the opponent's,
# dimmed, in the right half.
shows "the player's lane 0 on the left" $shot 22 680 62 770 0.376 0.176 0.451 0.6
shows "the player's lane 3 left of the middle" $shot 205 680 235 740 0.502 0.2 0.2 0.6
shows "the opponent's lane 0, dimmed, right of the middle" $shot 305 680 335 770 0.224 0.118 0.282 0.6
shows "the opponent's lane 3, dimmed, on the right" $shot 485 680 515 770 0.286 0.129 0.157 0.6
# Neither set reaches into the middle of the screen.
shows "no player's receptor in the middle" $shot 250 680 290 770 0.502 0.2 0.2 0 0
shows "no opponent's receptor in the middle" $shot 250 680 290 770 0.224 0.118 0.282 0 0
shows "the stage between the sets" $shot 250 680 290 770 0.078 0.071 0.122 0.5
# Both singers whole: nothing of the left one at the left edge, each shown.
shows "the left singer cut at the edge" $shot 0 340 5 620 1 0.451 0.451 0 0
shows "the left singer" $shot 5 300 265 620 1 0.451 0.451 0.05
shows "the right singer" $shot 275 300 535 620 0.35 0.65 1 0.05
echo "landscape portrait bot run ok"
