#!/usr/bin/env bash
# Home's cloud banners end to end against the loopback banner service of the
# CTest fixture "backend", headless from the start-up loader:
#   game_script_cloud_banners.sh <game> <scripts folder> <backend fixture base> <png_probe>
# 1. scenario "cloud" (full-screen X, home Y1 and Y2, support Z): one GET,
#    the views "X,Y1,Z" then "Y2", Y1's and Y2's captions, one click on Y2,
#    its link opened and its design event; the login popup's Claim and the
#    support screen's YouTube reached over the home banner's strip, and the
#    support banner's picture asked for once the support screen shows, and
#    shown on it with no home control over the screen.
# 2. the same data folder again: no GET, "LOAD BANNER FROM CACHE", "X,Y1,Z"
#    reported again and Y1 first (Y2 was clicked).
# 3. a fresh folder on "cloud-update" (home Y1, force-update F for this
#    package at 9.9.9; the game is 1.0.0): the panel, the view "Y1,F", two
#    clicks on F and its link opened twice.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
fixture="$3" probe="$(readlink -f "$4")"
use_backend_fixture "$fixture"
export GAME_CLOUD_TOKEN="00000000-0000-0000-0000-000000000001" GAME_BACKEND_TIMEOUT_SECONDS=2
# The support screen asks the supporter function for the player's e-mail.
export GAME_SUPPORTER_CLOUD_TOKEN="00000000-0000-0000-0000-000000000002"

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

# The reports (views, clicks) go out on connections of their own without
# waiting for one another, so the server may take them in another order than
# they were sent: the record must hold exactly the expected requests, and the
# game's log (each request's address, logged as it is sent) their order.
expect_requests() {
  local got sent
  got="$(banner_requests | sort)"
  [ "$got" = "$(sort <<<"$1")" ] || fail "banner requests:
$got
expected (in any order):
$(sort <<<"$1")"
  sent="$(sed -n "s|^\[info\] http://127.0.0.1:$port\(/s/$scenario/adsBanners[^ ?]*\)\$|\1|p" "$out/stderr")"
  [ "$sent" = "$(cut -d' ' -f2 <<<"$1" | cut -d'?' -f1)" ] || fail "banner requests sent in the order:
$sent
expected:
$1"
}

expect_log() {
  grep -qF -- "$1" "$out/stderr" || fail "no log line '$1'"
}

run() {
  from=0
  [ -f "$fixture/record.jsonl" ] && from="$(wc -l <"$fixture/record.jsonl")"
  script_run 3000 "$1"
}

scenario=cloud
export GAME_CLOUD_FUNCTIONS_URL="http://127.0.0.1:$port/s/$scenario"
export GAME_GEO_SERVICE_URL="http://127.0.0.1:$port/s/$scenario/geo"
fresh_online_folder
run cloud-banners.txt
expect_pictures cloud-home.png cloud-login.png cloud-strip.png support.png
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
expect_log "Login bonus: claimed day 1 of default"
expect_log "LinkOpener: would open https://video.example.com/@rhythmbattle"
# The support banner's picture is asked for once, when the screen opens
# (after the login popup's Claim).
[ "$(tail -n +"$((from + 1))" "$fixture/record.jsonl" | grep -cF '"path":"/s/cloud/images/z.png"')" -eq 1 ] ||
  fail "the support banner's picture was not asked for once"
claimed="$(grep -nF "Login bonus: claimed day 1 of default" "$out/stderr" | head -n 1 | cut -d: -f1)"
loaded="$(grep -nF "Download http://127.0.0.1:$port/s/cloud/images/z.png succes" "$out/stderr" | head -n 1 | cut -d: -f1)"
[ -n "$loaded" ] && [ "$loaded" -gt "$claimed" ] || fail "the support banner's picture did not load when its screen showed"
# Pixels of the 540x960 frame. The home banner's strip lies under the login
# popup: the popup's panel colour where the strip would be.
expect_shows cloud-login.png "the login popup over the home banner" 20 350 520 372 0.18 0.14 0.28 0.9
# With the popup closed the strip shows, its "Go" (375..455) apart from its
# ">" (465..515).
expect_shows cloud-strip.png "the home banner's Go" 380 355 450 395 0.25 0.45 0.85 0.9
expect_shows cloud-strip.png "the gap between Go and >" 457 330 463 420 0.25 0.45 0.85 0 0
# The support screen (520 x 640 from (10, 160)) over every home control: its
# panel colour where the Support and Play buttons lie, and the support
# banner's picture (the loopback's grey picture) inside it.
expect_shows support.png "the support panel over the Support button" 370 710 430 770 0.16 0.13 0.28 0.9
expect_shows support.png "the support panel over Play" 200 460 340 480 0.16 0.13 0.28 0.9
expect_shows support.png "the support banner's picture" 40 585 120 665 0.5 0.5 0.5 0.5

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
