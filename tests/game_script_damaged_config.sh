#!/usr/bin/env bash
# A remote configuration file damaged after its end, headless from the
# start-up loader: the data folder's remote_config.json holds a good object,
# then a NUL byte and text that is not JSON. The whole file is refused with
# the configuration's usual line, its values are left empty (the game's
# defaults apply), and Home is reached. Two runs: the object alone, and one
# that turns the cloud-call switch on, which must stay off.
#   game_script_damaged_config.sh <game> <scripts folder>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
config="$out/data/remote_config.json"

for object in '{"IGTSGIFT": 0}' '{"IGTSGIFT": 0, "ISCLLAPI": 1}'; do
  printf '%s\0 not json' "$object" >"$config"
  [ "$(wc -c <"$config")" -eq $((${#object} + 10)) ] || fail "the damaged file was not written whole"
  script_run 20 heartbeat-home.txt
  expect_scenes "Startup Home"
  grep -qxF "[warning] remote configuration: the configuration is not a JSON object ($config); the values are left empty" \
    "$out/stderr" || fail "$object: no refusal line for the damaged configuration"
  # Nothing before the NUL is taken either: the cloud-call switch keeps its
  # default.
  grep -q "^remote: loaded 1 ISCLLAPI 0 " "$out/stdout" || fail "$object: values of the damaged file were applied"
done
echo "script damaged config ok"
