#!/usr/bin/env bash
# The note-up game scenes opened straight away on song1 in bot play: in
# "GameDownToUp" every player note rises to the top line and is judged there
# PERFECT, to a won result, and the top line's lane squares lie below the
# HUD's top band (the pause button, the time texts, the score line) at
# music 3; "GameChallengeDownToUp" judges them the same way, as
# "GameChallenge" does at that time of the song.
#   game_noteup_bot_runs.sh <game> <scripts folder> <png_probe>
set -u
game="$1" scripts="$2" probe="$3"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "$1"; cat "$out/stdout"; grep -v "^\[info\]" "$out/stderr"; exit 1; }

run() {
  local scene="$1" seconds="$2"
  shift 2
  rm -rf "$out/data"
  (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene "$scene" --song song1 --bot-play \
    --seconds "$seconds" --data-dir "$out/data" "$@" >"$out/stdout" 2>"$out/stderr")
  [ $? -eq 0 ] || fail "$scene: game exited with an error"
  grep -q "^\[error\]" "$out/stderr" && fail "$scene: errors in the log"
  return 0
}

shows() {
  local what="$1"
  shift
  "$probe" "$out/$@" >/dev/null || fail "GameDownToUp: $what: $("$probe" "$out/$@")"
}

run GameDownToUp 30 --input-script "$scripts/noteup-bot-line.txt"
grep -q "^scene: GameResult " "$out/stdout" || fail "GameDownToUp: the run did not end on GameResult"
grep -q "Game result: WIN perfect 12 good 0 cool 0 bad 0 miss 0 " "$out/stderr" ||
  fail "GameDownToUp: not every player note judged PERFECT at the top line"
grep -q "input script: line" "$out/stderr" && fail "GameDownToUp: a script line failed or never completed"
# Lane 0's square under the pause button, the time and the score line:
# hardly any of it in their band, the whole square just below.
shows "lane 0's square in the HUD's top band" noteup-line.png 12 90 120 190 0.376 0.176 0.451 0 0.2
shows "lane 0's square below the band" noteup-line.png 12 200 120 290 0.376 0.176 0.451 0.5

run GameChallengeDownToUp 14
grep -Eq "^play: state PLAYING .* perfect 12 good 0 cool 0 bad 0 miss 0( |$)" "$out/stdout" ||
  fail "GameChallengeDownToUp: not every player note judged PERFECT at the top line"
echo "note-up bot runs ok"
