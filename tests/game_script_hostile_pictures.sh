#!/usr/bin/env bash
# The cloud banners' pictures from hostile banner lists of the loopback
# banner service of the CTest fixture "backend", headless from the start-up
# loader, with a heartbeat every virtual second timed in wall time:
#   game_script_hostile_pictures.sh <game> <scripts folder> <png_probe> <backend fixture base> <row>
# local  picture addresses that are no web addresses (file:///proc/self/environ,
#        a plain path into the game's own files, ftp): each refused as "not a
#        web address" and never asked for, nothing of them shown or kept; the
#        one web picture of the list loads;
# large  four pictures of 8192 x 4096: decoded on the asset worker and shown.
#        A headless run waits for the asset worker at each frame start (so
#        that it takes the same frames on any machine), so here the
#        heartbeat counts the decoding too and gets a wider bound; that no
#        frame does the decoding is ImageLoaderTest's to show.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$3" fixture="$4" row="$5"
use_backend_fixture "$fixture"
echo "0123456789abcdef0123456789abcdef" >"$out/data/device_id"
echo '{"ISCLLAPI": 1, "IGTSGIFT": 0}' >"$out/data/remote_config.json"
expect_log() {
  grep -qF -- "$1" "$out/stderr" || fail "no log line '$1'"
}

case "$row" in
local)
  scenario=cloud-local
  # What the process environment holds must never reach the data folder.
  export GAME_HOSTILE_PICTURE_MARK="environment-mark-$$"
  ;;
large) scenario=cloud-big ;;
*) fail "no row '$row'" ;;
esac
use_backend_scenario "$port" "$scenario"
server="http://127.0.0.1:$port/s/$scenario/images"
# The server makes a large picture once, then serves it at once: asked for
# here first, so the run's requests measure the game, not the server.
if [ "$row" = large ]; then
  for picture in x x-bg y1 y2; do
    python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=60).read()' \
      "$server/8192x4096-$picture.png" || fail "the server gave no picture $picture"
  done
fi
script_run_timed 20 heartbeat-cloud-pictures.txt
expect_pictures cloud-pictures.png cloud-pictures-next.png

case "$row" in
local)
  for refused in "file:///proc/self/environ" "logo.png" "ftp://files.example.com/y2.png"; do
    expect_log "ImageLoader: not a web address ($refused)"
    grep -qF "Download $refused" "$out/stderr" && fail "$refused was asked for"
  done
  expect_log "Download $server/x-bg.png succes"
  expect_shows cloud-pictures.png "the web background" 20 150 420 550 0.5 0.5 0.5 0.9
  # The home banner's icon is hidden: none of a picture's grey where it sits.
  expect_shows cloud-pictures-next.png "no icon" 80 330 160 420 0.5 0.5 0.5 0 0.02
  grep -rqF "$GAME_HOSTILE_PICTURE_MARK" "$out/data" && fail "the environment reached the data folder"
  ;;
large)
  for picture in x x-bg y1 y2; do
    expect_log "Download $server/8192x4096-$picture.png succes"
  done
  # The full-screen banner's background: the picture's grey.
  expect_shows cloud-pictures.png "the large background" 20 150 420 550 0.5 0.5 0.5 0.9
  # The home banner's second picture, stepped on to.
  expect_shows cloud-pictures-next.png "the large icon" 80 330 160 420 0.5 0.5 0.5 0.9
  ;;
esac
case "$row" in
large) expect_heartbeat 8 3 ;;
*) expect_heartbeat 8 ;;
esac
echo "script hostile pictures $row ok"
