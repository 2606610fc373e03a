#!/usr/bin/env bash
# Opens the Skipstone challenge game scene straight away on a fresh data
# folder with no touch, so no challenge is playing: the ball keeps the
# middle lane and lands where the road passes lane 2, song1 plays to its
# end in the challenge mode, the challenge judges warn once, and the run
# closes on the challenge result with the verdict LOSE and no error line.
#   game_skipstone_challenge_run.sh <game> [scripts folder] [png_probe]
set -u
game="$1"
probe="${3:-}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

SDL_AUDIODRIVER=dummy "$game" --headless --scene GameChallengeSkipstone --song song1 --seconds 45 \
  --data-dir "$out/data" --screenshot "$out/result.png" >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stdout"
fail() { echo "$1"; grep -v "^\[info\]" "$out/stderr"; exit 1; }
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -q "^scene: ChallengeGameResult " "$out/stdout" || fail "the run did not close on ChallengeGameResult"
grep -q "^result: LOSE |" "$out/stdout" || fail "no LOSE verdict without a playing pair"
grep -q "^challenge:" "$out/stdout" && fail "a challenge line without a playing challenge"
grep -Eq "^selection: mode Challenge song song1 difficulty normal( |$)" "$out/stdout" ||
  fail "no selection line in the challenge mode"
warnings=$(grep -c "No challenge is playing" "$out/stderr")
[ "$warnings" -eq 1 ] || fail "'No challenge is playing' logged $warnings times, not once"
grep -q "Game result:" "$out/stderr" && fail "the challenge ending wrote the free-play result line"
grep -q "Skipstone platform 2 lane 2 time 2 moving 0" "$out/stderr" ||
  fail "the first note's platform is not in lane 2 at 2.0 s"
placed="$(grep -c "Skipstone platform [0-9]* lane [0-4] time " "$out/stderr")"
[ "$placed" -ge 7 ] || fail "$placed platforms placed, expected 7 or more"
[ -s "$out/result.png" ] || fail "no screenshot"
if [ -n "$probe" ]; then
  # The challenge result's verdict in red at the top.
  "$probe" "$out/result.png" 180 30 360 90 1 0 0 0.1 >"$out/probe" 2>&1 ||
    fail "the screenshot does not show the LOSE verdict: $(cat "$out/probe")"
fi
echo "skipstone challenge game without a playing pair ok"
