#!/usr/bin/env bash
# Opens the challenge game scene straight away on a fresh data folder, so
# no challenge is playing: song1 plays untouched, its notes are missed, the
# challenge judges warn once and do nothing, and the run closes on the
# scene without an error.
#   game_challenge_no_pair_run.sh <game> [scripts folder]
set -u
game="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

SDL_AUDIODRIVER=dummy "$game" --headless --scene GameChallenge --song song1 --seconds 8 --data-dir "$out/data" \
  >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stdout"
fail() { echo "$1"; cat "$out/stderr"; exit 1; }
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^scene: GameChallenge " "$out/stdout" || fail "the run did not close on GameChallenge"
grep -Eq "^play: state PLAYING .* miss [1-9]" "$out/stdout" || fail "song1 was not played to its misses"
warnings=$(grep -c "No challenge is playing" "$out/stderr")
[ "$warnings" -eq 1 ] || fail "'No challenge is playing' logged $warnings times, not once"
grep -q "IChallengeEvent" "$out/stderr" && fail "a challenge event was sent without a challenge"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -q "^challenge: " "$out/stdout" && fail "a challenge line without a playing pair"
echo "challenge game without a playing pair ok"
