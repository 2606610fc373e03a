#!/usr/bin/env bash
# A custom song chosen for the next game (remote "CUSTOMMOS" 1) whose stage
# cannot be had: the download fixture's song, which the run's catalogue
# publishes at an address that refuses. The game asks that address, its own
# toast holder shows the failure, song1 plays its own music, and the choice
# is gone from the preference store.
#   game_custom_song_fail_run.sh <game> <content_server>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$(dirname "$0")/scripts"
content_server="$(readlink -f "$2")"

echo '{"IGTSGIFT": 0, "CUSTOMMOS": 1}' >"$out/data/remote_config.json"
serve_download_fixture "$content_server" --refused
seed_store SONG-InUseCharacter string song4-download
# The refused fetches log their own errors, the geolocation's too.
allowed_errors="Connection error!!!|^\[error\] GeoCountry: "
script_run 60 custom-song-fail.txt
grep -q "Load song data failed" "$out/stderr" && fail "the fixture's catalogue did not load"
grep -qE "^\[warning\] WebRequest: GET http://127\.0\.0\.1:[0-9]+/bundles/song4-download failed" "$out/stderr" ||
  fail "the custom song's stage was not asked for"
grep -qxF "[info] toast: Download custom map fail, Please turn internet connection and try again!" "$out/stderr" ||
  fail "no toast of the failed custom song"
grep -q "Can not find toast holder" "$out/stderr" && fail "the game scene has no toast holder"
grep -Eq "^selection: .* music song1$" "$out/stdout" || fail "song1's own music does not play"
grep -Eq "^play: state PLAYING " "$out/stdout" || fail "song1 does not play"
[ -z "$(stored_value SONG-InUseCharacter)" ] || fail "the custom song is still chosen"
echo "custom song failure run ok"
