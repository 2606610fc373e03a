#!/usr/bin/env bash
# The ads end to end, headless, from the start-up loader over the local ads
# provider: with every ad filling (an empty "local_ads.json"), the app-open
# ad shows once at the first home screen and not again on a return from the
# background, an interstitial shows, and the banner is up at the end; with
# every ad failing to load, each failure is logged and reported and the
# screens still follow one another. Checked from outside: the log lines in
# order, the analytics events and the run report's ads line.
#   game_script_ads.sh <game> <scripts folder>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"

# In order, each after the one before it.
expect_log_in_order() {
  local from=1 text at
  for text in "$@"; do
    at="$(tail -n +"$from" "$out/stderr" | grep -n -F -m1 "$text" | cut -d: -f1)"
    [ -n "$at" ] || fail "no log line '$text' after line $from"
    from=$((from + at))
  done
}

# No tutorial game, interstitials from the start, app-open ads for a new player.
echo '{"IGTSGIFT": 0, "TPGSCSA": 0, "TBTAVIDEO2": 0, "NTPGCSOADS": 0}' >"$out/data/remote_config.json"
: >"$out/data/local_ads.json"
script_run 40 ads.txt
expect_scenes "Startup Home ModeSelect2 LevelSelect2"
expect_log_in_order "Load app open ad at" "Displayed app open ad" "Closed app open ad" "App State is Background" \
                    "App State is Foreground"
[ "$(grep -c "Displayed app open ad" "$out/stderr")" -eq 1 ] || fail "more than one app-open ad in the run"
grep -F '"category":"ad"' "$out/data/analytics.jsonl" | grep -F '"action":"show"' | grep -F '"adType":"interstitial"' |
  grep -qF '"placement":"local/interstitial"' || fail "no interstitial ad event"
grep -qx "ads: banner 1 ratio 0.1556 app-open 1" "$out/stdout" || fail "no ads line for a shown banner"
cat "$out/stdout"

rm -rf "$out/data" && mkdir -p "$out/data"
echo '{"IGTSGIFT": 0, "TPGSCSA": 0, "TBTAVIDEO2": 0, "NTPGCSOADS": 0}' >"$out/data/remote_config.json"
kinds='"interstitial": {"failToLoad": true}, "rewarded": {"failToLoad": true},'
kinds="$kinds"' "rewardedInterstitial": {"failToLoad": true}, "appOpen": {"failToLoad": true},'
echo "{$kinds \"banner\": {\"failToLoad\": true}}" >"$out/data/local_ads.json"
script_run 40 ads-fail.txt
expect_scenes "Startup Home ModeSelect2 LevelSelect2"
grep -qF "Failed to load the ad. (reason: no fill)" "$out/stderr" || fail "no app-open load failure"
grep -qF "Fail to load Interstitial ads no fill" "$out/stderr" || fail "no interstitial load failure"
expect_analytics "Ads:OnAdFailedToLoad:Interstitial" "Ads:OnAdFailedToLoad:BannerView" "Ads:FailedShow:Interstitial"
grep -qx "ads: banner 0 ratio 0.0000 app-open 0" "$out/stdout" || fail "no ads line for a run without ads"
cat "$out/stdout"
echo "script ads ok"
