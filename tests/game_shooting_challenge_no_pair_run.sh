#!/usr/bin/env bash
# Opens the shooting challenge game scene straight away on a fresh data
# folder with bot play, so no challenge is playing: song1 plays to its end
# in the challenge mode, the challenge judges warn once, and the run closes
# on the challenge result with the verdict LOSE and no error line.
#   game_shooting_challenge_no_pair_run.sh <game> [scripts folder]
set -u
game="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

SDL_AUDIODRIVER=dummy "$game" --headless --scene GameChallengeShooting --song song1 --bot-play --seconds 40 \
  --data-dir "$out/data" >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stdout"
fail() { echo "$1"; grep -v "^\[info\]" "$out/stderr"; exit 1; }
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^scene: ChallengeGameResult " "$out/stdout" || fail "the run did not close on ChallengeGameResult"
grep -q "^result: LOSE |" "$out/stdout" || fail "no LOSE verdict without a playing pair"
grep -Eq "^selection: mode Challenge song song1 difficulty normal( |$)" "$out/stdout" ||
  fail "no selection line in the challenge mode"
warnings=$(grep -c "No challenge is playing" "$out/stderr")
[ "$warnings" -eq 1 ] || fail "'No challenge is playing' logged $warnings times, not once"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
echo "shooting challenge game without a playing pair ok"
