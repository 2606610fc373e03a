#!/usr/bin/env bash
# Plays one of the input scripts under tests/scripts/ in the game scene,
# headless on a fresh data folder, and checks the run from outside: exit 0,
# no error in the log, the run report's play line right after the closing
# scene line with the numbers the script must reach, and its pictures.
#   game_script.sh <game> <scripts folder> play|over
#     play: game-play.txt - still PLAYING, perfect >= 8, miss >= 4, score > 0,
#           play.png and miss.png written;
#     over: game-over.txt - GAME_OVER with health 0/30, game-over.png written.
set -u
game="$(readlink -f "$1")"
scripts="$(readlink -f "$2")"
which="$3"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $1"; echo "--- stdout"; cat "$out/stdout"; echo "--- errors and warnings"; grep -v "^\[info\]" "$out/stderr"; exit 1; }

case "$which" in
  play) script="$scripts/game-play.txt"; pictures="play.png miss.png" ;;
  over) script="$scripts/game-over.txt"; pictures="game-over.png" ;;
  *) echo "usage: game_script.sh <game> <scripts folder> play|over"; exit 2 ;;
esac

# The pictures are written where the run starts.
(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --seconds 40 --data-dir "$out/data" \
  --input-script "$script" >"$out/stdout" 2>"$out/stderr")
status=$?
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -A1 "^scene: " "$out/stdout" | tail -n 1 | grep -q "^play: " || fail "no play line after the scene line"
play="$(grep "^play: " "$out/stdout")"
echo "$play"

# The number after a word of the play line ("score 67" -> 67).
number() { sed -n "s/.* $1 \(-\{0,1\}[0-9]*\).*/\1/p" <<<"$play"; }
state="$(sed -n 's/^play: state \([A-Z_]*\) .*/\1/p' <<<"$play")"
health="$(sed -n 's/.* health \(-\{0,1\}[0-9]*\/[0-9.]*\)$/\1/p' <<<"$play")"
case "$which" in
  play)
    [ "$state" = PLAYING ] || fail "state $state, expected PLAYING"
    [ "$(number perfect)" -ge 8 ] || fail "perfect $(number perfect), expected at least 8"
    [ "$(number miss)" -ge 4 ] || fail "miss $(number miss), expected at least 4"
    [ "$(number score)" -gt 0 ] || fail "score $(number score), expected above 0"
    ;;
  over)
    [ "$state" = GAME_OVER ] || fail "state $state, expected GAME_OVER"
    [ "$health" = 0/30 ] || fail "health $health, expected 0/30"
    ;;
esac
for picture in $pictures; do
  [ "$(head -c 8 "$out/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "$picture is missing or not a PNG"
done
echo "script $which ok"
