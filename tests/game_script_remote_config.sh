#!/usr/bin/env bash
# Remote configuration end to end against the loopback service of the CTest
# fixture "backend", headless from the start-up loader, two runs on one data
# folder:
#   game_script_remote_config.sh <game> <scripts folder> <backend fixture base> <png_probe>
# First (scenario rc): cached values applied before fresh ones, the mode
# buttons by their switches (two-player 0, challenge 1, note-up 0) and the
# report line with the override object's DBSPEED. Second (scenario rc-down,
# the connection dropped): only the cached values, the same tunables, and
# the two-player button still hidden.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
fixture="$3" probe="$(readlink -f "$4")"
use_backend_fixture "$fixture"
rm -f "$out/data/remote_config.json"  # the service's values only
use_scenario() {
  use_backend_scenario "$port" "$1"
  export GAME_REMOTE_CONFIG_URL="http://127.0.0.1:$port/s/$1/remote-config"
}
expect_buttons() {
  for pair in "TwoJiver $1" "Challenge $2" "NoteUp $3"; do
    set -- $pair
    grep -q "input script: active Canvas/Modes/$1 $2\$" "$out/stderr" || fail "button $1 is not $2"
  done
}
expect_report() {
  grep -qx "$1" "$out/stdout" || fail "no report line '$1'"
}

use_scenario rc
script_run 30 remote-config.txt
cached="$(grep -n "RemoteConfig: cached values applied" "$out/stderr" | head -1 | cut -d: -f1)"
fresh="$(grep -n "RemoteConfig: fresh values applied" "$out/stderr" | head -1 | cut -d: -f1)"
[ -n "$cached" ] && [ -n "$fresh" ] && [ "$cached" -lt "$fresh" ] || fail "cached values not applied before fresh ones"
expect_buttons 0 1 0
expect_report "remote: loaded 1 ISCLLAPI 1 TPGSCSA 2 DBSPEED 5.5"
expect_pictures modeselect.png
expect_modes_shown() {
  expect_shows modeselect.png "the story button" 25 225 255 275 0.251 0.2 0.4 0.8
  expect_shows modeselect.png "no note-up button" 285 225 515 275 0.251 0.2 0.4 0 0.01
  expect_shows modeselect.png "no two-player button" 285 361 515 411 0.251 0.2 0.4 0 0.01
}
expect_modes_shown

use_scenario rc-down
script_run 30 remote-config-cached.txt
grep -q "RemoteConfig: cached values applied" "$out/stderr" || fail "second run: no cached values"
grep -q "RemoteConfig: fresh values applied" "$out/stderr" && fail "second run: fresh values applied"
expect_buttons 0 1 0
expect_report "remote: loaded 0 ISCLLAPI 1 TPGSCSA 2 DBSPEED 5.5"
expect_pictures modeselect.png
expect_modes_shown
echo "script remote config ok"
