#!/usr/bin/env bash
# The challenge road map in the running game, headless from the start-up
# loader on a fresh data folder (the challenge mode's week tunable "CHMUW"
# at -1, so its mode-select button is open on a fresh install):
#   game_script_challenge.sh <game> <scripts folder> <png_probe> <content_server> start|download-fail|damaged|win|song-two|win-note-up|note-up-bot|broken|broken-panel
# start: the map's build line, the detail panel of c1's a1 (its title and
#   conditions, only the normal mark, free play highlighted), the note-up
#   tab and Play into "GameChallengeDownToUp": the closing selection and
#   challenge lines, one start event and no interstitial (no game played
#   yet, below "TPGSCSA" 2).
# download-fail: Play on c2's a2 with the download fixture's catalogue,
#   which publishes its song, Song Two, as a download at an address that
#   refuses: the fetch fails with the web request's own error lines, the
#   download-failure popup shows over the map, the failure event is sent,
#   and "Challenge" is still the scene.
# damaged: the same Play with Song Two's bundle kept on the device without
#   its map, and the fixture serving it as bad: the kept copy is removed,
#   fetched once more, refused, and the popup names the damaged data
#   instead of the connection, without the no-network picture.
# win: c1's a1 played in free play with every note hit: the live text
#   green from the start, the finished game's record pushed in the
#   challenge mode, the result panel's verdict, conditions and coins, one
#   collected event and no end-of-game break, Next onto the road map with
#   c2 open, the closing challenge line and the coins paid.
# song-two: c1 won as in win, then c2's a2 on Song Two (built in, so
#   offline) with every player note hit: its title names the score to beat,
#   the result is a WIN, and c2 is got over.
# win-note-up: the same win in the note-up mode: every note pressed on the
#   bottom tap area as it reaches the top line, notes drawn between the two
#   tap areas while the song plays, the same result, coins and closing line.
# note-up-bot: the note-up challenge scene opened straight away in bot play:
#   every player note of song1 rises to the top line and is hit PERFECT.
# broken: the same start with no note tapped: the third miss breaks the
#   challenge, the broken panel shows the conditions at the break, and its
#   get-over-by-ad button's rewarded ad sets both marks and opens the map.
# broken-panel: the broken run cut to quit on the broken panel, whose
#   conditions make the run's result line.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")" content_server="$(readlink -f "$4")" which="$5"
echo '{"IGTSGIFT": 0, "CHMUW": -1}' >"$out/data/remote_config.json"

# What both played runs show: the way into the challenge game and on to
# its result scene, and the run ending there.
challenge_result_checks() {
  expect_scenes "Startup Home ModeSelect2 Challenge ${1:-GameChallenge} ChallengeGameResult"
  grep -q "^scene: ChallengeGameResult " "$out/stdout" || fail "the run did not end on ChallengeGameResult"
}

# What a won run of c1's a1 shows on its result scene and after Next.
challenge_win_checks() {
  for text in "Title: <color=#00FF00>WIN</color>" "Result: - <color=#00FF00>Miss < 3: 0</color>" "Coin/CoinText: +20"; do
    grep -qF "input script: text Canvas/ResultPanel/$text" "$out/stderr" || fail "no logged text '$text'"
  done
  [ "$(grep -c '"IChallengeEvent:OnChallengeCollected:c1:a1"' "$out/data/analytics.jsonl")" -eq 1 ] ||
    fail "not one collected event"
  grep -q '"IChallengeEvent:OnBrokeChallenge:c1:a1:endGame"' "$out/data/analytics.jsonl" && fail "an end-of-game break"
  grep -qF "Challenge road map: 7 challenges, 2 playable, 1 got over" "$out/stderr" || fail "no road map after Next"
  grep -qx "challenge: c1 achievement a1 mode $1 got-over 1 by-ads 0 result WIN coins 20" "$out/stdout" ||
    fail "no closing challenge line of the win"
  expect_stored "PlayerCoin=$((100 + 20))"
}

case "$which" in
start)
  script_run 60 challenge-start.txt
  expect_scenes "Startup Home ModeSelect2 Challenge GameChallengeDownToUp"
  grep -qF "Challenge road map: 7 challenges, 1 playable, 0 got over" "$out/stderr" || fail "no road-map line"
  for text in "Title: Clear Song One with under 3 misses" "Description: Miss <color=#FF0000><</color> 3" \
    "Difficulty/Normal: Normal" "FreePlay/Label: Free play" "NoteUp/Label: Note up"; do
    grep -qF "input script: text Canvas/ChallengeDetail/" "$out/stderr" &&
      grep -F "input script: text Canvas/ChallengeDetail/" "$out/stderr" | grep -qF "$text" || fail "no logged text '$text'"
  done
  grep -Eq "^selection: mode Challenge song song1 difficulty normal swap 0( |$)" "$out/stdout" || fail "no challenge selection"
  grep -qx "challenge: c1 achievement a1 mode FreePlayNoteUp got-over 0 by-ads 0" "$out/stdout" || fail "no challenge line"
  [ "$(grep -c '"IChallengeEvent:OnStartedChallenge:c1:a1"' "$out/data/analytics.jsonl")" -eq 1 ] ||
    fail "not one start event"
  grep -q '"Ads:ShowAds:' "$out/data/analytics.jsonl" && fail "an interstitial was shown"
  expect_pictures challenge-roadmap.png challenge-detail.png
  # The road map's links and its first card open, the next one locked.
  expect_shows challenge-roadmap.png "the links" 100 436 440 443 0.96 0.78 0.3 0.5
  expect_shows challenge-roadmap.png "the first card" 190 192 350 244 0.7 0.7 0.72 0.4
  expect_shows challenge-roadmap.png "the next card locked" 240 284 300 298 0.93 0.93 0.95 0.05
  # The detail panel: the free-play tab's highlight bar shows, the note-up tab's does not,
  # and the hard, easy and hell marks stay hidden (only "Normal" is written there).
  expect_shows challenge-detail.png "free play highlighted" 45 635 145 639 0.95 0.8 0.3 0.8
  expect_shows challenge-detail.png "note up not highlighted" 160 635 260 639 0.95 0.8 0.3 0 0.05
  ;;
download-fail)
  serve_download_fixture "$content_server" --refused --download song2
  (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --seconds 60 --data-dir "$out/data" \
    --input-script "$scripts/challenge-download-fail.txt" >"$out/stdout" 2>"$out/stderr")
  [ $? -eq 0 ] || fail "game exited with an error"
  # The refused fetches log their own errors, the geolocation's too.
  grep "^\[error\]" "$out/stderr" | grep -Ev "Connection error!!!|^\[error\] GeoCountry: " | grep -q . &&
    fail "unexpected errors in the log"
  expect_script_kept
  expect_scenes "Startup Home ModeSelect2 Challenge"
  grep -q "^scene: Challenge " "$out/stdout" || fail "the run did not end on Challenge"
  grep -qF "text Canvas/CommonPopup/Container/Panel/Message: Download song fail, Please turn internet connection." \
    "$out/stderr" || fail "no download-failure message"
  grep -qE "^\[warning\] WebRequest: GET http://127\.0\.0\.1:[0-9]+/bundles/song4-download failed" "$out/stderr" ||
    fail "no failed fetch of the fixture's address"
  grep -q "Load song data failed" "$out/stderr" && fail "the fixture's catalogue did not load"
  expect_analytics "DownloadSongFail:song2"
  grep -qx "challenge: c2 achievement a2 mode FreePlay got-over 0 by-ads 0" "$out/stdout" || fail "no challenge line"
  expect_pictures challenge-download-fail.png
  # The popup's no-network picture (its red bar) above the message.
  expect_shows challenge-download-fail.png "the no-network picture" 230 310 310 390 0.9 0.15 0.15 0.05
  expect_shows challenge-download-fail.png "the failure's message" 40 375 500 505 1 1 1 0.04
  # Its two buttons side by side in the middle, none at the left.
  expect_shows challenge-download-fail.png "its buttons" 146 635 394 685 0.251 0.2 0.4 0.6
  expect_shows challenge-download-fail.png "no button at the left" 15 600 140 700 0.251 0.2 0.4 0 0
  ;;
damaged)
  serve_download_fixture "$content_server" --without-map --download song2
  # The copy a first download kept (what the fixture serves now).
  mkdir -p "$out/data/bundles"
  python3 -c 'import sys, urllib.request; urllib.request.urlretrieve(sys.argv[1], sys.argv[2])' \
    "http://127.0.0.1:$content_port/bundles/song4-download" "$out/data/bundles/song2" || fail "no kept copy"
  allowed_errors="Connection error!!!|^\[error\] GeoCountry: |holds no map: |Downloaded file is not valid|Map is not found from downloaded asset song2$"
  script_run 60 challenge-download-fail.txt
  expect_scenes "Startup Home ModeSelect2 Challenge"
  grep -qF "AssetDeliveryDownload: the kept map bundle of song2 holds no map" "$out/stderr" || fail "the kept copy was used"
  [ "$(grep -c "START TO DOWNLOAD FILE: http://127.0.0.1:$content_port/bundles/song4-download" "$out/stderr")" -eq 1 ] ||
    fail "not one fetch of the song's bundle"
  [ -e "$out/data/bundles/song2" ] && fail "a bundle without its map is kept"
  [ "$(grep -c "^\[error\] Map is not found from downloaded asset song2$" "$out/stderr")" -eq 1 ] ||
    fail "not one line naming the missing map"
  grep -qF "text Canvas/CommonPopup/Container/Panel/Message: Song data is damaged, please try again later." \
    "$out/stderr" || fail "no damaged-data message"
  grep -q "Download song fail" "$out/stderr" && fail "the connection was blamed"
  expect_analytics "DownloadSongFail:song2"
  expect_pictures challenge-download-fail.png
  expect_shows challenge-download-fail.png "no no-network picture" 230 310 310 390 0.9 0.15 0.15 0 0.001
  expect_shows challenge-download-fail.png "the damaged-data message" 40 300 500 505 1 1 1 0.01
  expect_shows challenge-download-fail.png "its buttons" 146 635 394 685 0.251 0.2 0.4 0.6
  ;;
win)
  script_run 90 challenge-win.txt
  challenge_result_checks
  grep -qF "input script: text GameUI/ChallengeGameLiveUpdate: <color=#00FF00>Miss < 3: 0</color>" "$out/stderr" ||
    fail "no green live text at the start"
  grep -Eq "PushFinishedGameActivity: .*, game mode Challenge," "$out/stderr" || fail "no finished game pushed in the challenge mode"
  challenge_win_checks FreePlay
  expect_pictures challenge-live.png challenge-win.png challenge-after-win.png
  expect_shows challenge-live.png "the green live condition" 205 180 335 210 0 1 0 0.04
  # Back on the map: the won challenge's icon in colour, the next card open.
  expect_shows challenge-after-win.png "the won challenge's icon" 196 199 232 237 0.95 0.55 0.3 0.25
  expect_shows challenge-after-win.png "the next card unlocked" 240 284 300 298 0.93 0.93 0.95 0 0.001
  # The panel's buttons: Home and Next; neither Replay (below Home) nor
  # unlock-and-next (below Next).
  expect_shows challenge-win.png "the home button" 40 575 240 625 0.25 0.25 0.35 0.5
  expect_shows challenge-win.png "no replay button" 40 655 240 705 0.25 0.25 0.35 0 0.05
  expect_shows challenge-win.png "no unlock-and-next button" 300 655 500 705 0.25 0.25 0.35 0 0.05
  ;;
song-two)
  script_run 120 challenge-song-two.txt
  expect_scenes "Startup Home ModeSelect2 Challenge GameChallenge ChallengeGameResult GameChallenge ChallengeGameResult"
  grep -qF "input script: text Canvas/ChallengeController/RoadMap/ChallengeDetail/Title: Score over 80 on Song Two" \
    "$out/stderr" || fail "no title of a2 naming its score"
  grep -qF "input script: text Canvas/ResultPanel/Title: <color=#00FF00>WIN</color>" "$out/stderr" || fail "no WIN"
  grep -Eq "^selection: mode Challenge song song2 difficulty normal " "$out/stdout" || fail "song2 was not played"
  # Song Two has no coin bonus of its own: the challenges' default, 15.
  grep -qx "challenge: c2 achievement a2 mode FreePlay got-over 1 by-ads 0 result WIN coins 15" "$out/stdout" ||
    fail "no closing challenge line of c2's win"
  grep -q "WebRequest" "$out/stderr" && fail "a web request"
  expect_stored ChallengeStorage_GetOver_c2_a2=1 "PlayerCoin=$((100 + 20 + 15))"
  expect_pictures challenge-song-two.png
  ;;
win-note-up)
  script_run 90 challenge-win-note-up.txt
  challenge_result_checks GameChallengeDownToUp
  grep -qF "input script: text GameUI/ChallengeGameLiveUpdate: <color=#00FF00>Miss < 3: 0</color>" "$out/stderr" ||
    fail "no green live text at the start"
  challenge_win_checks FreePlayNoteUp
  grep -qx "result: WIN | - Miss < 3: 0 | +20" "$out/stdout" || fail "no result line of the win"
  expect_pictures challenge-live-note-up.png challenge-win-note-up.png challenge-after-win-note-up.png
  # Rising notes (their lanes' shades) between the bottom tap area (from y 670) and the
  # top one (down to y 215).
  expect_notes challenge-live-note-up.png "notes between the tap areas" 0 230 539 650 0.01
  ;;
note-up-bot)
  (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene GameChallengeDownToUp --song song1 --bot-play \
    --seconds 14 --data-dir "$out/data" >"$out/stdout" 2>"$out/stderr")
  [ $? -eq 0 ] || fail "game exited with an error"
  grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
  grep -Eq "^play: state PLAYING .* perfect 12 good 0 cool 0 bad 0 miss 0 " "$out/stdout" ||
    fail "not every note of song1 hit PERFECT"
  ;;
broken-panel)
  sed '/^press Canvas\/BrokenPanel\/UnlockWithAds/,$d' "$scripts/challenge-broken.txt" >"$out/broken-panel.txt"
  echo quit >>"$out/broken-panel.txt"
  scripts="$out" script_run 90 broken-panel.txt
  challenge_result_checks
  grep -qx "result: CHALLENGE BROKEN | Miss < 3: 3" "$out/stdout" || fail "no result line of the broken panel"
  ;;
broken)
  script_run 90 challenge-broken.txt
  challenge_result_checks
  expect_analytics "IChallengeEvent:OnBrokeChallenge:c1:a1:playing" "IChallengeEvent:OnWatchAdsToGetOver:c1:a1"
  grep -qF "input script: text Canvas/BrokenPanel/Content: <color=#FF0000>Miss < 3: 3</color>" "$out/stderr" ||
    fail "no conditions at the break"
  grep -q "PushFinishedGameActivity: " "$out/stderr" && fail "a broken game pushed a finished song"
  expect_stored ChallengeStorage_GetOver_c1_a1=1 ChallengeStorage_GetOverByAds_c1_a1=1
  grep -qF "Challenge road map: 7 challenges, 2 playable, 1 got over" "$out/stderr" || fail "no road map after the ad"
  grep -qx "challenge: c1 achievement a1 mode FreePlay got-over 1 by-ads 1 result CHALLENGE_BROKEN coins 0" \
    "$out/stdout" || fail "no closing challenge line of the break"
  expect_pictures challenge-broken.png challenge-broken-map.png
  # The first row (on the card at 189..351 x 168..246) shows its ad mark
  # (orange) at its right end, clear of its title.
  expect_shows challenge-broken-map.png "the first row's ad mark" 334 195 348 209 1 0.6 0.1 0.8
  expect_shows challenge-broken-map.png "the first row's title clear of its mark" 226 192 332 244 1 0.6 0.1 0 0
  expect_shows challenge-broken.png "CHALLENGE BROKEN" 60 100 480 140 1 0 0 0.1
  expect_shows challenge-broken.png "the ad to get over" 165 572 375 628 0.2 0.2 0.27 0.7
  expect_shows challenge-broken-map.png "the got-over challenge's icon" 196 199 232 237 0.95 0.55 0.3 0.25
  expect_shows challenge-broken-map.png "the next card unlocked" 240 284 300 298 0.93 0.93 0.95 0 0.001
  ;;
*) fail "unknown run $which" ;;
esac
exit 0
