#!/usr/bin/env bash
# Opens "SkipstoneGame" straight away with song1 and no touch at all: the
# ball keeps to the middle lane, so it lands where the road passes lane 2,
# the first of them song1's first player note at 2.0 s, rated PERFECT. The
# road is laid and logged platform by platform, the song is won and the run
# closes on the result with song1's bonus and no error line.
#   game_skipstone_run.sh <game> [scripts folder] [png_probe]
set -u
game="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

SDL_AUDIODRIVER=dummy "$game" --headless --scene SkipstoneGame --song song1 --seconds 30 \
  --data-dir "$out/data" --screenshot "$out/result.png" >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stdout"
fail() { echo "$1"; grep -v "^\[info\]" "$out/stderr"; exit 1; }
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
[ -s "$out/result.png" ] || fail "no screenshot"
grep -q "^scene: GameResult " "$out/stdout" || fail "the run did not close on GameResult"
grep -Eq "^result: VICTORY \| First Singer - Song One - normal \| .* \| \+20$" "$out/stdout" ||
  fail "no won result with song1's bonus of 20"
perfect="$(grep -o "Game result: WIN perfect [0-9]*" "$out/stderr" | awk '{print $5}')"
[ -n "$perfect" ] || fail "no won game in the log"
[ "$perfect" -ge 1 ] || fail "no PERFECT landing without steering"
# The first hop: from the start platform onto song1's first player note, in
# the middle lane.
grep -q "Skipstone platform 2 lane 2 time 2 moving 0" "$out/stderr" ||
  fail "the first note's platform is not in lane 2 at 2.0 s"
placed="$(grep -c "Skipstone platform [0-9]* lane [0-4] time " "$out/stderr")"
[ "$placed" -ge 7 ] || fail "$placed platforms placed, expected 7 or more"
echo "skipstone run ok"
