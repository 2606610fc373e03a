#!/usr/bin/env bash
# The editor keys in the game scene ("song1" on normal), driven by
# tests/scripts/developer-keys.txt, headless on a fresh data folder:
#   game_developer_keys.sh <game> <scripts folder> developer|default
# developer (--developer): P pauses and plays on, E ends the song, each
# change in the log in that order, and the ended song leaves for its
# result. default: no key acts: no state change after the start, and the
# run closes on the game still playing.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"

# The state changes the keys made (the start's own is not one of them).
key_changes() { grep -o "GameController: state .*" "$out/stderr" | grep -v "PREPARING -> PLAYING"; }

case "$3" in
  developer)
    script_run 20 developer-keys.txt --scene Game --song song1 --developer
    expected="GameController: state PLAYING -> PAUSE
GameController: state PAUSE -> PLAYING
GameController: state PLAYING -> PRE_GAME_OVER"
    [ "$(key_changes)" = "$expected" ] || fail "state changes: $(key_changes)"
    expect_scenes "Game GameResult"
    ;;
  default)
    script_run 20 developer-keys.txt --scene Game --song song1
    [ -z "$(key_changes)" ] || fail "a key acted outside a developer run: $(key_changes)"
    expect_scenes "Game"
    grep -q "^scene: Game " "$out/stdout" || fail "the run did not close on the game"
    ;;
  *) fail "usage: game_developer_keys.sh <game> <scripts folder> developer|default" ;;
esac
echo "developer keys $3 ok"
