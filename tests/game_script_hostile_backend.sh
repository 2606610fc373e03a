#!/usr/bin/env bash
# The game against hostile answers of the loopback backend of the CTest
# fixture "backend", headless from the start-up loader; every run exits 0
# with its line, and a heartbeat every virtual second shows no frame held:
#   game_script_hostile_backend.sh <game> <scripts folder> <png_probe> <backend fixture base> <case>
# leaderboard-too-large  lb-huge (2 MiB, 23,000 players): "Leaderboard:
#                        answer too large" and the warning panel.
# leaderboard-500        lb-500-entries: "Leaderboard: kept 100 of 500
#                        entries", row 100 the last, reached by scrolling.
# leaderboard-hostile    lb-hostile: names with tags drawn as typed, the scores
#                        3000000000 and 1e300 refused with one warning each;
#                        the picture shows those rows at the normal size.
# score-post-500         lb-post-500 answers the story post 500 with a
#                        well-formed board: the score stays unposted; the next
#                        visit (lb-post-retry) posts it and stores it.
# banners-too-large      ban-huge (a 200 MiB list): "Cloud banners: answer too
#                        large", peak memory under 150 MiB (under the address
#                        sanitizer: within 50 MiB of a visit answered small),
#                        nothing cached, and the next start asks again.
# banners-2099           ban-2099 (saved "12/31/2099 23:59:59"): shown once,
#                        asked for again at the next start, and again with the
#                        clock faked to 12/31/2098.
# banners-404            ban-404: "Could not get banner", nothing cached; the
#                        next start against "cloud" shows the banners.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")" fixture="$4" which="$5"
use_backend_fixture "$fixture"
use_scenario() {
  scenario="$1"
  use_backend_scenario "$port" "$scenario"
  export GAME_BACKEND_TIMEOUT_SECONDS=5
}

expect_requests() {
  local count="$1"
  shift
  [ "$(record "$@")" -eq "$count" ] || fail "$(record "$@") requests holding '$*' for $scenario, expected $count"
}

expect_log() {
  local count="${2:-1}"
  [ "$(grep -cF -- "$1" "$out/stderr")" -eq "$count" ] ||
    fail "'$1' is in the log $(grep -cF -- "$1" "$out/stderr") times, expected $count"
}

expect_text() {
  grep -qxF "[info] input script: text $1" "$out/stderr" || fail "no logged text '$1'"
}

# A timed run with the game's peak resident memory, in KiB, in $out/peak.
run_measured() {
  local real="$game"
  printf '#!/bin/sh\nexec /usr/bin/time -o "%s" -f %%M "%s" "$@"\n' "$out/peak" "$real" >"$out/measured"
  chmod +x "$out/measured"
  game="$out/measured"
  script_run_timed "$@"
  game="$real"
}

# Runs end at their script's quit; their length in virtual time only bounds a
# failing run. Headless frames take microseconds, so that bound is generous
# for the loopback answers to arrive in wall time on a busy machine.
# Only this run's requests count, whatever ran on the fixture before.
record_from="$(cat "$fixture/record.jsonl" 2>/dev/null | wc -l)"
fresh_online_folder
case "$which" in
leaderboard-too-large)
  use_scenario lb-huge
  script_run_timed 3000 leaderboard-too-large.txt
  expect_heartbeat 5
  expect_log "Leaderboard: answer too large"
  expect_text "Canvas/SomethingWentWrong/Content: Could not load the leaderboard, please try again later!"
  expect_scenes "Startup Home Leaderboard ModeSelect2"
  ;;
leaderboard-500)
  use_scenario lb-500-entries
  script_run_timed 3000 leaderboard-500-entries.txt
  expect_heartbeat 5
  expect_log "Leaderboard: kept 100 of 500 entries"
  expect_text "Canvas/List/Content/Row1/Name: Player 1"
  expect_text "Canvas/List/Content/Row100/Order: 100"
  expect_text "Canvas/List/Content/Row100/Name: Player 100"
  expect_pictures leaderboard-end.png
  ;;
leaderboard-hostile)
  use_scenario lb-hostile
  script_run_timed 3000 leaderboard-hostile.txt
  expect_heartbeat 5
  expect_log 'JSON: the number in "score" is out of range for its field' 2
  grep -E "out of range" "$out/stderr" | grep -qE "3000000000|e\+?300" && fail "a refused value is in the log"
  # The board's order: Ann's 1,200 first, the refused scores kept at 0.
  expect_text "Canvas/List/Content/Row1/Name: Ann"
  expect_text "Canvas/List/Content/Row2/Name: <b>Bold</b>"
  expect_text "Canvas/List/Content/Row2/Score: 0"
  expect_text "Canvas/List/Content/Row3/Name: <size=90>Big</size>"
  expect_text "Canvas/List/Content/Row3/Score: 0"
  expect_pictures leaderboard-hostile.png
  # Rows 64 high, 8 apart, from the list's top: a tag that sized or styled the
  # name would cover far more of rows 2 and 3 with text.
  expect_shows leaderboard-hostile.png "row 2 in plain text" 60 266 480 322 1 1 1 0.8
  expect_shows leaderboard-hostile.png "row 2 in plain text" 60 266 480 322 0.1 0.1 0.1 0 0.15
  expect_shows leaderboard-hostile.png "row 3 in plain text" 60 338 480 394 1 1 1 0.8
  expect_shows leaderboard-hostile.png "row 3 in plain text" 60 338 480 394 0.1 0.1 0.1 0 0.15
  ;;
score-post-500)
  seed_store PlayerNameKey string Zo high_score_StoryMode_mode-story int 5000
  use_scenario lb-post-500
  allowed_errors="HTTP error 500"
  script_run_timed 3000 leaderboard-story-post.txt
  expect_heartbeat 5
  expect_requests 1 '"method":"POST"' "/leaderboard/player" '\"score\":5000'
  expect_log "HTTP error 500"
  expect_text "Canvas/List/Content/Row1/Name: Ann"
  [ -z "$(stored_value LeaderboardStoryMode)" ] || fail "a post answered 500 was stored as posted"
  allowed_errors=""
  use_scenario lb-post-retry
  script_run_timed 3000 leaderboard-story-post.txt
  expect_heartbeat 5
  expect_requests 1 '"method":"POST"' "/leaderboard/player" '\"score\":5000'
  expect_text "Canvas/List/Content/Row1/Name: Zo"
  expect_stored LeaderboardStoryMode=5000
  ;;
banners-too-large)
  # The same visit with a small failed answer first, for the game's own peak.
  use_scenario ban-404
  allowed_errors="HTTP error 404"
  run_measured 3000 home-banner-failed.txt
  base="$(cat "$out/peak")"
  allowed_errors=""
  fresh_online_folder
  use_scenario ban-huge
  run_measured 3000 home-banner-failed.txt
  expect_heartbeat 5
  expect_log "Cloud banners: answer too large"
  expect_log "Could not get banner"
  [ -z "$(stored_value AdsBannersCacheKey)" ] || fail "the refused list was cached"
  peak="$(cat "$out/peak")"
  echo "peak resident memory: $((peak / 1024)) MiB, $((base / 1024)) MiB with a small answer"
  [ "$peak" -lt $((base + 50 * 1024)) ] || fail "peak resident memory $((peak / 1024)) MiB, 50 MiB over the small answer's"
  # The address sanitizer's shadow memory takes a multiple of the game's own.
  if ! ldd "$game" | grep -q libasan; then
    [ "$peak" -lt $((150 * 1024)) ] || fail "peak resident memory $((peak / 1024)) MiB, not under 150 MiB"
  fi
  script_run_timed 3000 home-banner-failed.txt
  expect_requests 2 '"method":"GET"' "\"path\":\"/s/$scenario/adsBanners\""
  ;;
banners-2099)
  use_scenario ban-2099
  script_run_timed 3000 cloud-banner-shown.txt
  expect_heartbeat 5
  expect_text "Canvas/HomeCloudBanner/Content: Beat Tiles"
  [[ "$(stored_value AdsBannersCacheKey)" == *'"savedDate":"12/31/2099 23:59:59"'* ]] || fail "the list was not cached as sent"
  script_run_timed 3000 cloud-banner-shown.txt
  expect_heartbeat 5
  expect_log "LOAD BANNER FROM CACHE" 0
  expect_requests 2 '"method":"GET"' "\"path\":\"/s/$scenario/adsBanners\""
  echo "12/31/2098 12:00" >"$out/data/wall_clock.txt"
  script_run_timed 3000 cloud-banner-shown.txt
  expect_heartbeat 5
  expect_log "wall clock: faked at 12/31/2098 12:00"
  expect_log "LOAD BANNER FROM CACHE" 0
  expect_requests 3 '"method":"GET"' "\"path\":\"/s/$scenario/adsBanners\""
  ;;
banners-404)
  use_scenario ban-404
  allowed_errors="HTTP error 404"
  script_run_timed 3000 home-banner-failed.txt
  expect_heartbeat 5
  expect_log "Could not get banner"
  [ -z "$(stored_value AdsBannersCacheKey)" ] || fail "the error answer was cached"
  allowed_errors=""
  use_scenario cloud
  script_run_timed 3000 cloud-banner-shown.txt
  expect_heartbeat 5
  expect_text "Canvas/HomeCloudBanner/Content: Beat Tiles"
  [ -n "$(stored_value AdsBannersCacheKey)" ] || fail "the list was not cached"
  ;;
*)
  echo "usage: game_script_hostile_backend.sh <game> <scripts folder> <png_probe> <backend fixture base> <case>"
  exit 2
  ;;
esac
echo "script hostile backend $which ok"
