#!/usr/bin/env bash
# Home's full-screen banner end to end against the REST backend stand-in of
# the CTest fixture "backend", headless from the start-up loader:
#   game_script_home_banner.sh <game> <scripts folder> <backend fixture base> ok|fail <png_probe>
# ok (credential "banners"): the sequel's label, the opened link, the click
# event, both pictures, one callback POST with the banner body, one time GET
# and the day's count; the key, the secret and the callback path never logged.
# fail (credential "banners-500"): the 500 warning, no panel, Play still
# reaches mode select.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
fixture="$3" which="$4" probe="$(readlink -f "$5")"
key="testkey00001" secret="fedcba9876543210fedcba9876543210"
use_backend_fixture "$fixture"
case "$which" in ok) scenario=banners ;; *) scenario=banners-500 ;; esac
echo '{"ISCLLAPI": 1, "UNAB": 1, "IGTSGIFT": 0}' >"$out/data/remote_config.json"
export GAME_REST_API_KEY="$key" GAME_REST_CREDENTIAL="$scenario" GAME_REST_CREDENTIAL_SECRET="$secret"
export GAME_REST_DOMAIN="localhost:$port" GAME_REST_SCHEME=http
export GAME_BACKUP_SERVER_URL="http://127.0.0.1:$port/s/$scenario/backup"
export GAME_TIME_SERVICE_URL="http://127.0.0.1:$port/s/$scenario/time"
export GAME_COUNTER_SERVICE_URL="http://127.0.0.1:$port/s/$scenario/counter"
export GAME_CLOUD_FUNCTIONS_URL="http://127.0.0.1:$port/s/$scenario" GAME_BACKEND_TIMEOUT_SECONDS=2
export GAME_GEO_SERVICE_URL="http://127.0.0.1:$port/s/$scenario/geo"

no_secrets_logged() {
  for secret_text in "$key" "$secret" "/callback/"; do
    grep -qF -- "$secret_text" "$out/stderr" "$out/stdout" && fail "'$secret_text' is in the log"
  done
  return 0
}
# This run's requests only: an earlier run of the scenario on the same
# backend (a repeated or re-run test) is not counted.
record_from="$(cat "$fixture/record.jsonl" 2>/dev/null | wc -l)"
records() { tail -n +"$((record_from + 1))" "$fixture/record.jsonl" | grep -F "\"scenario\":\"$scenario\""; }

case "$which" in
ok)
  script_run 3000 home-banner.txt
  grep -q "input script: text .*HomeFullscreenBanner/Text: Play the sequel\$" "$out/stderr" || fail "no banner label"
  grep -qF "LinkOpener: would open https://store.example.com/sequel" "$out/stderr" "$out/stdout" || fail "link not opened"
  expect_analytics "BannerAds:Click-home-fullscreen"
  expect_pictures home-banner.png
  expect_shows home-banner.png "the sequel's label" 150 665 390 700 1 1 1 0.08
  expect_shows home-banner.png "its Open button" 165 745 375 815 0.18 0.34 0.66 0.8
  for picture in home-fullscreen home-fullscreenbg; do
    [ -s "$out/data/$picture" ] || fail "no picture $picture in the data folder"
  done
  body='{\"get_banner_ads\":true,\"gameId\":\"com.example.rhythmbattle.Android\",\"adsId\":\"home-fullscreen\"}'
  posts="$(records | grep -F '"method":"POST"' | grep -F "\"path\":\"/callback/$key/$scenario/$secret\"" | grep -cF "$body")"
  [ "$posts" -eq 1 ] || fail "$posts banner callbacks in the record, expected 1"
  times="$(records | grep -cF "\"path\":\"/s/$scenario/time/api/Time/current/zone\"")"
  [ "$times" -eq 1 ] || fail "$times time requests, expected 1"
  records | grep -qF "\"path\":\"/s/$scenario/counter/hit/quillory/home-fullscreen-2023-7-4\"" || fail "no click count"
  no_secrets_logged
  echo "script home banner ok"
  ;;
fail)
  script_run 3000 home-banner-fail.txt
  grep -qF "Error While Sending: HTTP error 500" "$out/stderr" || fail "no 500 warning"
  expect_scenes "Startup Home ModeSelect2"
  grep -q "input script: .*HomeFullscreenBanner" "$out/stderr" && fail "the banner panel was reached"
  no_secrets_logged
  echo "script home banner fail ok"
  ;;
*)
  echo "usage: game_script_home_banner.sh <game> <scripts folder> <backend fixture base> ok|fail <png_probe>"; exit 2
  ;;
esac
