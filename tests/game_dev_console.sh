#!/usr/bin/env bash
# The developer console in the game scene ("song1" on normal), driven by
# tests/scripts/dev-console.txt, headless on a fresh data folder:
#   game_dev_console.sh <game> <scripts folder> developer|default|counts
# developer (--developer): the nine commands are registered; no-death keeps
# the health at 15/30 through the wrong taps; the coins read back as an int
# 500, a float 0 and an empty text; the sides are swapped in the selection
# line; the day-first time is stored and the year-first one refused once;
# the store holds the coins and a debug time offset.
# default: no command exists, so each console line is an unknown command,
# nothing is stored, and the wrong taps cost health.
# counts (--developer --bot-play, dev-console-bounds.txt): "uw 2147483647"
# returns at once and marks every story week, "dsc -1" is refused with the
# console's line and the coins stay 500, and the song ends by itself.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
which="$3"

options=(--scene Game --song song1)
if [ "$which" = counts ]; then
  script_run 60 dev-console-bounds.txt "${options[@]}" --developer --bot-play
  log() { grep -c -F -- "$1" "$out/stderr"; }
  grep -q -x -F "[warning] Bad argument for dsc: -1" "$out/stderr" || fail "no 'Bad argument for dsc: -1'"
  grep -q -x -F "[info] (int)PlayerCoin=500" "$out/stderr" || fail "the coins did not stay 500"
  [ "$(log "Bad argument")" -eq 1 ] || fail "expected one bad argument"
  grep -q "^scene: GameResult " "$out/stdout" || fail "the song did not end by itself"
  expect_stored PlayerCoin=500 WeekComplete-week1-StoryMode=1 WeekUnlock-week1-StoryMode=1
  echo "console counts ok"
  exit 0
fi
[ "$which" = developer ] && options+=(--developer)
script_run 40 dev-console.txt "${options[@]}"

log() { grep -c -F -- "$1" "$out/stderr"; }
play="$(grep "^play: " "$out/stdout")"
health="$(sed -n 's/.* health \(-\{0,1\}[0-9]*\)\/30.*/\1/p' <<<"$play")"
echo "$play"
[ -n "$health" ] || fail "no health in the play line"
case "$which" in
  developer)
    [ "$(log "DebugList: 9 commands registered")" -eq 1 ] || fail "expected one 'DebugList: 9 commands registered'"
    for line in "(int)PlayerCoin=500" "(float)PlayerCoin=0" "(string)PlayerCoin="; do
      grep -q -x -F "[info] $line" "$out/stderr" || fail "no log line $line"
    done
    [ "$(log "is not a date and time of the form dd/MM/yyyy HH:mm:ss")" -eq 1 ] || fail "expected one format error"
    [ "$(log "Unknown command")" -eq 0 ] || fail "a command was unknown"
    [ "$health" -eq 15 ] || fail "health $health, expected 15 with no-death on"
    grep "^selection: " "$out/stdout" | grep -q " swap 1 " || fail "the sides are not swapped"
    expect_stored PlayerCoin=500
    [ -n "$(stored_value debug-offset-time)" ] || fail "no debug time offset stored"
    ;;
  default)
    [ "$(log "DebugList:")" -eq 0 ] || fail "a default run registered commands"
    for word in kc dsc dgpp sc dct; do
      grep -q -x -F "[warning] Unknown command: $word" "$out/stderr" || fail "no 'Unknown command: $word'"
    done
    [ "$health" -lt 15 ] || fail "health $health: the wrong taps cost nothing"
    grep "^selection: " "$out/stdout" | grep -q " swap 0 " || fail "the sides were swapped"
    [ "$(stored_value PlayerCoin)" != 500 ] || fail "the coins were set"
    [ -z "$(stored_value debug-offset-time)" ] || fail "a debug time offset was stored"
    ;;
  *) fail "usage: game_dev_console.sh <game> <scripts folder> developer|default" ;;
esac
echo "console $which ok"
