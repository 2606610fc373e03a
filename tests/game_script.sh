#!/usr/bin/env bash
# Plays one of the input scripts under tests/scripts/ in the game scene,
# headless on a fresh data folder, and checks the run from outside: exit 0,
# no error in the log, the run report's play line (or, for a run that ends
# on the result scene, its result line) right after the closing
# scene line with the numbers the script must reach, and its pictures.
#   game_script.sh <game> <scripts folder> play|over|lose|revive
#     play: game-play.txt - still PLAYING, perfect >= 8, miss >= 4, score > 0,
#           play.png and miss.png written;
#     over: game-over.txt - GAME_OVER with health 0/30, game-over.png written;
#     lose: game-lose.txt - ends on the result scene with a three-line LOSE
#           (no top-percent line, no coin part), pause.png, game-over.png,
#           revive.png and result.png written;
#     revive: game-revive.txt - ends on the result scene with a VICTORY and
#           the song's coin bonus (+20), revived.png and result-win.png written.
set -u
game="$(readlink -f "$1")"
scripts="$(readlink -f "$2")"
which="$3"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $1"; echo "--- stdout"; cat "$out/stdout"; echo "--- errors and warnings"; grep -v "^\[info\]" "$out/stderr"; exit 1; }

case "$which" in
  play) script="$scripts/game-play.txt"; pictures="play.png miss.png"; seconds=40 ;;
  over) script="$scripts/game-over.txt"; pictures="game-over.png"; seconds=40 ;;
  lose) script="$scripts/game-lose.txt"; pictures="pause.png game-over.png revive.png result.png"; seconds=90 ;;
  revive) script="$scripts/game-revive.txt"; pictures="pause.png game-over.png revived.png result-win.png"; seconds=90 ;;
  *) echo "usage: game_script.sh <game> <scripts folder> play|over|lose|revive"; exit 2 ;;
esac

# The pictures are written where the run starts.
(cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --seconds "$seconds" --data-dir "$out/data" \
  --input-script "$script" >"$out/stdout" 2>"$out/stderr")
status=$?
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -q "text does not fit its box" "$out/stderr" && fail "a label loses text"
# The play line: right after the closing scene line, its numbers as the
# script must leave them.
check_play() {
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
}

# The result line: right after the closing scene line, which names the
# result scene; its caption, its lines and its coin part.
check_result() {
  grep -q "^scene: GameResult frames: " "$out/stdout" || fail "the run did not end on the result scene"
  grep -A1 "^scene: " "$out/stdout" | tail -n 1 | grep -q "^result: " || fail "no result line after the scene line"
  result="$(grep "^result: " "$out/stdout")"
  echo "$result"
  # "result: <caption> | <song> | <score> | <counts>[ | <top>][ | +<coins>]"
  parts="$(awk -F ' [|] ' '{print NF}' <<<"$result")"
  case "$which" in
    lose)
      grep -Eq "^result: LOSE [|] First Singer - Song One - normal [|] Score:[0-9]+ - High score: [0-9]+ [|] Perfect:[0-9]+ - Good:[0-9]+ - Cool:[0-9]+ - Bad:[0-9]+ - Misses:[0-9]+ - Accuracy:[0-9.]+%$" <<<"$result" ||
        fail "expected a LOSE with three lines and no coin part"
      ;;
    revive)
      grep -Eq "^result: VICTORY [|] First Singer - Song One - normal [|] .* [|] [+]20$" <<<"$result" ||
        fail "expected a VICTORY with the coin part +20"
      [ "$parts" -eq 5 ] || fail "$parts parts, expected caption, three lines and the coins"
      ;;
  esac
}

case "$which" in
  play|over) check_play ;;
  lose|revive) check_result ;;
esac
for picture in $pictures; do
  [ "$(head -c 8 "$out/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "$picture is missing or not a PNG"
done
echo "script $which ok"
