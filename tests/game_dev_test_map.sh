#!/usr/bin/env bash
# The developer scene "TestMap": the game scene forced onto the default
# stage, bot-played to its result, and the plain "Game" scene beside it:
#   game_dev_test_map.sh <game> TestMap|Game
# TestMap: "TestMap: forcing stage default-map", "Game result: WIN" and the
# run ending on the result scene; Game: won too, with no forcing line (the
# song's own stage; the unit suite checks which stage each one plays).
set -u
game="$(readlink -f "$1")"
scene="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $1"; echo "--- stdout"; cat "$out/stdout"; echo "--- log"; grep -v "^\[info\] input" "$out/stderr" | tail -40; exit 1; }

(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene "$scene" --song song1 --bot-play --seconds 40 \
  --data-dir "$out/data" >"$out/stdout" 2>"$out/stderr") || fail "game exited with $?"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -q -F "Game result: WIN" "$out/stderr" || fail "the game was not won"
case "$scene" in
  TestMap)
    [ "$(grep -c -x -F "[info] TestMap: forcing stage default-map" "$out/stderr")" -eq 1 ] ||
      fail "expected one 'TestMap: forcing stage default-map'"
    grep -q "^scene: GameResult " "$out/stdout" || fail "the run did not end on the result scene"
    ;;
  Game)
    grep -q -F "TestMap:" "$out/stderr" && fail "a plain game forced a stage"
    ;;
  *) fail "usage: game_dev_test_map.sh <game> TestMap|Game" ;;
esac
echo "$scene ok"
