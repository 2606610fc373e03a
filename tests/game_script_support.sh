#!/usr/bin/env bash
# The support screen end to end against the loopback supporter function of
# the CTest fixture "backend", headless from the start-up loader:
#   game_script_support.sh <game> <scripts folder> <backend fixture base> <png_probe> ok|down|long|hang|refused|covered|server-error
# ok (scenario support): the contact notice (country CN), the held e-mail
# filled in, the refused resend, two successes, and in the server's record
# one geo lookup without a token, one user-information GET, one follow-us
# with the new address and one feedback of kind 1 in UTF-8.
# down (scenario support-down): both failure toasts, both panels still open;
# the feedback's toast clear of the screen's 20-pixel edges.
# long (scenario support-long, feedback refused with a 179-character
# reason): the reason's toast cut at its third line, clear of the edges,
# named once by the text-fit check; the panel still open.
# hang (scenario sup-hang, the user information 10 s late): the e-mail
# panel's wait given up by the overlay's Close and by the back key, each
# with the failure toast; the panel stays shut and no quit confirmation
# opens (the unit suite checks that the toast comes in the frame of the
# press).
# refused (scenario sup-no, the e-mail answered 500 {"success": false}): the
# failure toast, no "Success!", the e-mail panel still open with its text.
# covered (scenario support): support.txt up to the support screen, its
# feedback panel opened, a picture, and a press of Home's "Top", which lands
# on the support screen over the whole of Home: exit 1 with that line's
# error alone, still on Home; the picture shows the title whole above the
# feedback panel and neither Top nor the Support button.
# server-error (scenario sup-500, both submissions answered 500 with a body
# that says success): both failure toasts, no "Success!", both panels still
# open, the feedback panel shown with its toast.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
fixture="$3" probe="$(readlink -f "$4")" which="$5"
use_backend_fixture "$fixture"
scenario=support
[ "$which" = covered ] && scenario=support
[ "$which" = down ] && scenario=support-down
[ "$which" = hang ] && scenario=sup-hang
[ "$which" = refused ] && scenario=sup-no
[ "$which" = long ] && scenario=support-long
[ "$which" = server-error ] && scenario=sup-500
echo "0123456789abcdef0123456789abcdef" >"$out/data/device_id"
echo '{"ISCLLAPI": 1, "IGTSGIFT": 0}' >"$out/data/remote_config.json"
export GAME_CLOUD_FUNCTIONS_URL="http://127.0.0.1:$port/s/$scenario"
export GAME_GEO_SERVICE_URL="http://127.0.0.1:$port/s/$scenario/geo"
export GAME_CLOUD_TOKEN="00000000-0000-0000-0000-000000000001"
export GAME_SUPPORTER_CLOUD_TOKEN="00000000-0000-0000-0000-000000000002"
export GAME_BACKEND_TIMEOUT_SECONDS=2
# The wait must still run when the player gives it up.
[ "$which" = hang ] && export GAME_BACKEND_TIMEOUT_SECONDS=30

# In order: each text on a later line than the one before.
in_order() {
  local from=0 at
  for text in "$@"; do
    at="$(grep -nF -- "$text" "$out/stderr" | cut -d: -f1 | awk -v f="$from" '$1 > f' | head -1)"
    [ -n "$at" ] || fail "'$text' missing or out of order"
    from="$at"
  done
}

# The record counts only this run's requests: an earlier run of the same
# scenario on the same backend (a repeated or re-run test) is not counted.
run() {
  record_from="$(cat "$fixture/record.jsonl" 2>/dev/null | wc -l)"
  (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --seconds 3000 --data-dir "$out/data" \
    --input-script "$scripts/$1" >"$out/stdout" 2>"$out/stderr")
  local status=$?
  [ $status -eq 0 ] || fail "game exited with $status"
  [ "${2:-}" = cut-toast ] || expect_script_kept
  return 0
}

# A toast's picture: no white letter in the screen's 20-pixel edges beside
# it, and its white letters between them.
expect_toast_inside() {
  expect_shows "$1" "nothing of the toast in the left edge" 0 560 19 760 1 1 1 0 0
  expect_shows "$1" "nothing of the toast in the right edge" 520 560 539 760 1 1 1 0 0
  expect_shows "$1" "the toast's letters" 20 560 519 760 1 1 1 0.005
}

case "$which" in
ok)
  run support.txt
  in_order "text Canvas/CustomerSupport/SubmitEmail/EmailInput: old@example.com" \
    "toast: Your email is already submitted" "toast: Success!" "toast: Success!"
  expect_pictures contact.png support.png
  # The contact notice's words; the support screen's panel with the toast of
  # the feedback sent.
  expect_shows contact.png "the contact notice" 40 410 500 470 1 1 1 0.05
  # The notice is modal: the login popup (its day 1 cell's yellow) lies
  # dimmed under its full-screen backing.
  expect_shows contact.png "the login popup dimmed under the notice" 35 140 55 150 0.4 0.369 0.006 0.9
  expect_shows support.png "the support panel" 20 170 520 250 0.16 0.14 0.24 0.8
  # The toast hangs from its start position, its first line just under it.
  expect_shows support.png "the feedback's toast" 205 645 335 690 1 1 1 0.05
  [ "$(record '"method":"GET"' "\"path\":\"/s/$scenario/geo/json\"")" -eq 1 ] || fail "not one geo lookup"
  [ "$(record "\"path\":\"/s/$scenario/geo/json\"" cloudtoken)" -eq 0 ] || fail "the geo lookup carried a token"
  [ "$(record '"method":"GET"' "/supporter/user-information")" -eq 1 ] || fail "not one user-information request"
  [ "$(record '"method":"POST"' "/supporter/follow-us" "zoe.new@example.com")" -eq 1 ] || fail "not one follow-us"
  [ "$(record '"method":"POST"' "/supporter/follow-us")" -eq 1 ] || fail "a refused e-mail was sent"
  [ "$(record '"method":"POST"' "/supporter/feedback" '\"type\":1' 'Zoë: notes drift on week 2')" -eq 1 ] ||
    fail "not one feedback of kind 1 in UTF-8"
  ;;
down)
  run support_down.txt
  in_order "toast: Submit failed, please try again!" "toast: Submit feedback failed, please try again!" \
    "text Canvas/CustomerSupport/SubmitFeedback/FeedbackInput: Zoë: notes drift on week 2" \
    "text Canvas/CustomerSupport/SubmitEmail/EmailInput: zoe.new@example.com"
  expect_pictures fb-toast.png
  expect_toast_inside fb-toast.png
  ;;
long)
  run support_long_message.txt cut-toast
  grep -q "input script: line" "$out/stderr" && fail "a script line failed or never completed"
  reason="The feedback service is closed for maintenance tonight. Your message was kept on this device and goes"
  [ "$(grep -c "text does not fit its box: " "$out/stderr")" -eq 1 ] || fail "not one text-fit warning"
  grep -qF "text does not fit its box: Canvas/Toasts/Toast(Clone)/Label: \"$reason" "$out/stderr" ||
    fail "the warning does not name the toast's label and the reason"
  grep -q "input script: active Canvas/CustomerSupport/SubmitFeedback 1" "$out/stderr" ||
    fail "the feedback panel closed"
  expect_pictures fb-long.png
  expect_toast_inside fb-long.png
  ;;
hang)
  run support-hang.txt
  [ "$(grep -c "toast: Submit failed, please try again!" "$out/stderr")" -eq 2 ] ||
    fail "not one failure toast per way out"
  [ "$(grep -c "input script: active Canvas/CustomerSupport/SubmitEmail 0" "$out/stderr")" -eq 2 ] ||
    fail "the e-mail panel opened"
  grep -q "input script: active Canvas/ExitGamePopup/gShow 0" "$out/stderr" ||
    fail "the back key opened the quit confirmation"
  expect_pictures support-hang.png
  expect_shows support-hang.png "the overlay's Close" 180 575 360 625 0.25 0.2 0.4 0.5
  ;;
refused)
  run support_refused.txt
  in_order "toast: Submit failed, please try again!" "active Canvas/CustomerSupport/SubmitEmail 1" \
    "text Canvas/CustomerSupport/SubmitEmail/EmailInput: zoe.new@example.com"
  grep -qF "toast: Success!" "$out/stderr" && fail "a refused e-mail showed Success!"
  [ "$(record '"method":"POST"' "/supporter/follow-us" "zoe.new@example.com")" -eq 1 ] || fail "not one follow-us"
  ;;
covered)
  # support.txt's steps up to the screen, then its feedback panel.
  sed '/^press Canvas\/CustomerSupport\/EmailButton/,$d' "$scripts/support.txt" >"$out/covered.txt"
  printf '%s\n' "press Canvas/CustomerSupport/FeedbackButton" "wait-for Canvas/CustomerSupport/SubmitFeedback/Submit" \
    "wait 1" "shot support-feedback.png" "press Canvas/LeaderboardButton" >>"$out/covered.txt"
  line="$(wc -l <"$out/covered.txt")"
  # Top stands at (70, 120) from the top: (70, 840).
  script_run_refused 60 "$out/covered.txt" \
    "input script: line $line: press Canvas/LeaderboardButton: the tap at (70, 840) lands on Canvas/CustomerSupport"
  grep -q "input script: scene Leaderboard" "$out/stderr" && fail "the leaderboard opened"
  expect_pictures support-feedback.png
  # The title's white letters whole in their row (the feedback panel starts
  # 20 pixels below it); no Top (its blue) and no Support button corner.
  expect_shows support-feedback.png "the title" 190 185 350 235 1 1 1 0.06
  expect_shows support-feedback.png "the feedback panel below the title" 40 262 500 280 0.16 0.13 0.28 0.9
  expect_shows support-feedback.png "no Top" 15 88 125 152 0.2 0.3 0.6 0 0.001
  expect_shows support-feedback.png "no Support button" 380 802 530 830 0.25 0.2 0.4 0 0.001
  ;;
server-error)
  run support_server_error.txt
  in_order "toast: Submit failed, please try again!" "active Canvas/CustomerSupport/SubmitEmail 1" \
    "toast: Submit feedback failed, please try again!" "active Canvas/CustomerSupport/SubmitFeedback 1" \
    "active Canvas/CustomerSupport/SubmitEmail 1" \
    "text Canvas/CustomerSupport/SubmitFeedback/FeedbackInput: Zoë: notes drift on week 2"
  grep -q "HTTP error 500" "$out/stderr" || fail "the server error was not logged"
  grep -qF "toast: Success!" "$out/stderr" && fail "a server error showed Success!"
  [ "$(record '"method":"POST"' "/supporter/follow-us" "zoe.new@example.com")" -eq 1 ] || fail "not one follow-us"
  [ "$(record '"method":"POST"' "/supporter/feedback" 'Zoë: notes drift on week 2')" -eq 1 ] || fail "not one feedback"
  expect_pictures support-server-error.png
  expect_shows support-server-error.png "the support panel" 20 170 520 250 0.16 0.14 0.24 0.8
  expect_shows support-server-error.png "the feedback's toast" 205 645 335 690 1 1 1 0.05
  ;;
*) fail "usage: game_script_support.sh <game> <scripts> <fixture> <png_probe> ok|down|long|hang|refused|covered|server-error" ;;
esac
echo "PASS"
