#!/usr/bin/env bash
# The note-up game scenes opened straight away on song1 in bot play: in
# "GameDownToUp" every player note rises to the top line and is judged there
# PERFECT, to a won result; "GameChallengeDownToUp" judges them the same way,
# as "GameChallenge" does at that time of the song.
#   game_noteup_bot_runs.sh <game>
set -u
game="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "$1"; cat "$out/stdout"; grep -v "^\[info\]" "$out/stderr"; exit 1; }

run() {
  local scene="$1" seconds="$2"
  rm -rf "$out/data"
  SDL_AUDIODRIVER=dummy "$game" --headless --scene "$scene" --song song1 --bot-play --seconds "$seconds" \
    --data-dir "$out/data" >"$out/stdout" 2>"$out/stderr"
  [ $? -eq 0 ] || fail "$scene: game exited with an error"
  grep -q "^\[error\]" "$out/stderr" && fail "$scene: errors in the log"
  return 0
}

run GameDownToUp 30
grep -q "^scene: GameResult " "$out/stdout" || fail "GameDownToUp: the run did not end on GameResult"
grep -q "Game result: WIN perfect 12 good 0 cool 0 bad 0 miss 0 " "$out/stderr" ||
  fail "GameDownToUp: not every player note judged PERFECT at the top line"

run GameChallengeDownToUp 14
grep -Eq "^play: state PLAYING .* perfect 12 good 0 cool 0 bad 0 miss 0( |$)" "$out/stdout" ||
  fail "GameChallengeDownToUp: not every player note judged PERFECT at the top line"
echo "note-up bot runs ok"
