#!/usr/bin/env bash
# The leaderboard screen end to end against the loopback cloud functions of
# the CTest fixture "backend", headless from the start-up loader:
#   game_script_leaderboard.sh <game> <scripts folder> <png_probe> <backend fixture base> ok|first-post|fail <scenario>
# ok (scenario lb-ok): the name popup, the typed name, three rows with this
# device's in the middle (green in the picture), one list request (the
# popup's exchange asks once) and no post in the server's record, the
# navigation event, and neither the token nor the device id in the log.
# first-post (lb-first-post): the same visit by a first-time player whose
# story best is 700: one list request and exactly one story post of 700, the
# posted best stored.
# fail (lb-500, lb-garbage, lb-drop): the warning text, and back still
# reaches mode select.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")" fixture="$4" which="$5" scenario="$6"
token="00000000-0000-0000-0000-000000000001"
device="0123456789abcdef0123456789abcdef"
use_backend_fixture "$fixture"
# Only this run's requests count, whatever ran on the fixture before.
record_from="$(cat "$fixture/record.jsonl" 2>/dev/null | wc -l)"
echo "$device" >"$out/data/device_id"
echo '{"ISCLLAPI": 1, "IGTSGIFT": 0}' >"$out/data/remote_config.json"
export GAME_CLOUD_FUNCTIONS_URL="http://127.0.0.1:$port/s/$scenario" GAME_CLOUD_TOKEN="$token"
export GAME_BACKEND_TIMEOUT_SECONDS=2
# Home's contact notice looks up the country while cloud calls are on.
export GAME_GEO_SERVICE_URL="http://127.0.0.1:$port/s/$scenario/geo"

# A failing backend logs its errors ("HTTP error 500", an unreadable body,
# "Connection error!!!"); every other check of script_run stays.
run_expecting_backend_errors() {
  (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --seconds "$1" --data-dir "$out/data" \
    --input-script "$scripts/$2" >"$out/stdout" 2>"$out/stderr")
  local status=$?
  [ $status -eq 0 ] || fail "game exited with $status"
  grep "^\[error\]" "$out/stderr" | grep -Ev "HTTP error 500|ServiceBase: the response is not a JSON object|Connection error!!!" |
    grep -q . && fail "unexpected errors in the log"
  expect_script_kept
  return 0
}

no_secrets_logged() {
  grep -q -- "$token" "$out/stderr" "$out/stdout" && fail "the token is in the log"
  grep -q -- "$device" "$out/stderr" "$out/stdout" && fail "the device id is in the log"
  return 0
}

case "$which" in
ok)
  script_run 3000 leaderboard.txt
  expect_scenes "Startup Home Leaderboard ModeSelect2"
  for text in "NameField: Zo99" "Row2/Name: Zo99" "Row2/Score: 2,500" "Row3/Order: 3"; do
    grep -q "input script: text .*$text\$" "$out/stderr" || fail "no logged text '$text'"
  done
  query="os=android&deviceId=$device&gamePackageId=com.example.rhythmbattle&gameModeName=StoryMode"
  gets="$(record '"method":"GET"' "\"path\":\"/s/$scenario/leaderboard/\"" "\"query\":\"$query\"" \
    "\"cloudtoken\":\"$token\"")"
  [ "$gets" -eq 1 ] || fail "$gets list requests in the record, expected 1"
  [ "$(record '"method":"POST"')" -eq 0 ] || fail "a score was posted"
  expect_analytics "INavigationMenu:click:Leaderboard_StoryMode"
  expect_pictures leaderboard.png
  # The rows: 64 high, 8 apart, from the list's top; the middle one green.
  expect_shows leaderboard.png "the own row green" 60 266 480 322 0 1 0 0.3
  expect_shows leaderboard.png "the first row white" 60 194 480 250 1 1 1 0.3
  no_secrets_logged
  echo "script leaderboard ok"
  ;;
first-post)
  seed_store high_score_StoryMode_mode-story int 700
  script_run 3000 leaderboard-first-post.txt
  expect_scenes "Startup Home Leaderboard ModeSelect2"
  [ "$(record '"method":"GET"' "/leaderboard/")" -eq 1 ] || fail "not one list request"
  [ "$(record '"method":"POST"' "\"path\":\"/s/$scenario/leaderboard/player\"")" -eq 1 ] ||
    fail "not exactly one POST /leaderboard/player"
  [ "$(record '"method":"POST"' '\"score\":700')" -eq 1 ] || fail "the post does not carry the best of 700"
  expect_stored LeaderboardStoryMode=700
  echo "script leaderboard first post ok"
  ;;
fail)
  run_expecting_backend_errors 3000 leaderboard-fail.txt
  expect_scenes "Startup Home Leaderboard ModeSelect2"
  grep -q "input script: text .*Content: Could not load the leaderboard, please try again later!\$" "$out/stderr" ||
    fail "no failure message"
  no_secrets_logged
  echo "script leaderboard $scenario ok"
  ;;
*)
  echo "usage: game_script_leaderboard.sh <game> <scripts folder> <png_probe> <backend fixture base> ok|first-post|fail <scenario>"; exit 2
  ;;
esac
