#!/usr/bin/env bash
# Home's cloud banners end to end against the loopback banner service of the
# CTest fixture "backend", headless from the start-up loader:
#   game_script_cloud_banners.sh <game> <scripts folder> <fixture folder> <png_probe>
# 1. scenario "cloud" (full-screen X, home Y1 and Y2, support Z): one GET,
#    the views "X,Y1,Z" then "Y2", Y1's and Y2's captions, one click on Y2,
#    its link opened and its design event.
# 2. the same data folder again: no GET, "LOAD BANNER FROM CACHE", "X,Y1,Z"
#    reported again and Y1 first (Y2 was clicked).
# 3. a fresh folder on "cloud-update" (home Y1, force-update F for this
#    package at 9.9.9; the game is 1.0.0): the panel, the view "Y1,F", two
#    clicks on F and its link opened twice.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
fixture="$3" probe="$(readlink -f "$4")"
[ -s "$fixture/port" ] || fail "no backend fixture (port file $fixture/port)"
port="$(cat "$fixture/port")"
export GAME_CLOUD_TOKEN="00000000-0000-0000-0000-000000000001" GAME_BACKEND_TIMEOUT_SECONDS=2

# The record's banner requests of this scenario from line $from on, one
# "METHOD path body-ids" line each.
banner_requests() {
  tail -n +"$((from + 1))" "$fixture/record.jsonl" | grep -F "\"scenario\":\"$scenario\"" |
    grep -F '/adsBanners' | python3 -c '
import json, sys
for line in sys.stdin:
    r = json.loads(line)
    body = json.loads(r["body"]) if r["body"] else {}
    ids = body.get("rawBannerIds", body.get("bannerId", ""))
    print(r["method"], r["path"] + ("?" + r["query"] if r["query"] else ""), ids)
'
}

expect_requests() {
  local got
  got="$(banner_requests)"
  [ "$got" = "$1" ] || fail "banner requests:
$got
expected:
$1"
}

expect_log() {
  grep -qF -- "$1" "$out/stderr" || fail "no log line '$1'"
}

run() {
  from=0
  [ -f "$fixture/record.jsonl" ] && from="$(wc -l <"$fixture/record.jsonl")"
  script_run 30 "$1"
}

scenario=cloud
export GAME_CLOUD_FUNCTIONS_URL="http://127.0.0.1:$port/s/$scenario"
export GAME_GEO_SERVICE_URL="http://127.0.0.1:$port/s/$scenario/geo"
fresh_online_folder
run cloud-banners.txt
expect_pictures cloud-home.png
expect_shows cloud-home.png "the full-screen banner's caption" 180 610 360 670 1 1 1 0.06
expect_shows cloud-home.png "its Play button" 155 735 385 805 0.25 0.45 0.85 0.8
texts="$(sed -n 's/.*input script: text Canvas\/HomeCloudBanner\/Content: \(.*\)$/\1/p' "$out/stderr" | tr '\n' '|')"
[ "$texts" = "Beat Tiles|Piano Steps|" ] || fail "home banner captions: $texts"
expect_log "On banner clicked: home-banner, Y2"
expect_log "LinkOpener: would open https://store.example.com/piano-steps"
expect_analytics "BannerAds:Click-home-banner"
expect_requests "GET /s/cloud/adsBanners?gamePackageId=com.example.rhythmbattle&os=android 
POST /s/cloud/adsBanners/view X,Y1,Z
POST /s/cloud/adsBanners/view Y2
POST /s/cloud/adsBanners/click Y2"

run cloud-banners-again.txt
expect_log "LOAD BANNER FROM CACHE"
grep -qF "input script: text Canvas/HomeCloudBanner/Content: Beat Tiles" "$out/stderr" || fail "Y1 is not first"
expect_requests "POST /s/cloud/adsBanners/view X,Y1,Z"

scenario=cloud-update
export GAME_CLOUD_FUNCTIONS_URL="http://127.0.0.1:$port/s/$scenario"
export GAME_GEO_SERVICE_URL="http://127.0.0.1:$port/s/$scenario/geo"
fresh_online_folder
run cloud-force-update.txt
expect_pictures force-update.png
expect_shows force-update.png "the update's picture" 150 200 390 440 0.502 0.502 0.502 0.9
expect_shows force-update.png "its message" 50 510 490 570 1 1 1 0.06
expect_shows force-update.png "its Update button" 145 670 395 750 0.196 0.353 0.667 0.8
[ "$(grep -cF "LinkOpener: would open https://store.example.com/rhythm-battle" "$out/stderr")" -eq 2 ] ||
  fail "the update link was not opened twice"
expect_requests "GET /s/cloud-update/adsBanners?gamePackageId=com.example.rhythmbattle&os=android 
POST /s/cloud-update/adsBanners/view Y1,F
POST /s/cloud-update/adsBanners/click F
POST /s/cloud-update/adsBanners/click F"
echo "script cloud banners ok"
