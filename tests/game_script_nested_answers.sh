#!/usr/bin/env bash
# Answers nested 100,000 arrays deep (about 200 KB), from the loopback
# services of the CTest fixture "backend" or the data folder, headless from
# the start-up loader; each row reaches Home and keeps its frames going (a
# heartbeat every virtual second, timed in wall time), with the line that
# names the refused answer:
#   game_script_nested_answers.sh <game> <scripts folder> <backend fixture base> <row>
# rc-url         the remote configuration from REMOTE_CONFIG_URL: a first run
#                caches good values (scenario rc), the second (rc-deep) keeps
#                them: no fresh values, the cached ones in the report line and
#                in the store;
# rc-file        the data folder's remote_config.json: the defaults apply;
# banner-config  the home banners' configuration ({"banner": <deep>}): no
#                banner, nothing kept;
# cloud-list     the cloud banner list ({"banners": <deep>}): "Could not get
#                banner", no banner shown, nothing cached.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
fixture="$3" row="$4"
use_backend_fixture "$fixture"
expect_log() {
  grep -qF -- "$1" "$out/stderr" || fail "no log line '$1'"
}
expect_no_log() {
  grep -qF -- "$1" "$out/stderr" && fail "the log line '$1' should not be there"
  return 0
}
expect_report() {
  grep -qx "$1" "$out/stdout" || fail "no report line '$1'"
}
nested() {  # <key> <depth>: a JSON object whose member holds that many arrays
  python3 -c 'import sys; d = int(sys.argv[2]); print("{\"IGTSGIFT\": 0, \"%s\": %s%s}" % (sys.argv[1], "[" * d, "]" * d))' "$1" "$2"
}

case "$row" in
rc-url)
  rm -f "$out/data/remote_config.json"  # the service's values only
  use_backend_scenario "$port" rc
  export GAME_REMOTE_CONFIG_URL="http://127.0.0.1:$port/s/rc/remote-config"
  script_run 20 heartbeat-home.txt
  expect_report "remote: loaded 1 ISCLLAPI 1 TPGSCSA 2 DBSPEED 5.5"
  use_backend_scenario "$port" rc-deep
  export GAME_REMOTE_CONFIG_URL="http://127.0.0.1:$port/s/rc-deep/remote-config"
  script_run_timed 20 heartbeat-home.txt
  expect_log "remote configuration: answer nested too deep"
  expect_log "RemoteConfig: cached values applied"
  expect_no_log "RemoteConfig: fresh values applied"
  expect_report "remote: loaded 0 ISCLLAPI 1 TPGSCSA 2 DBSPEED 5.5"
  expect_stored ISCLLAPI=1 TPGSCSA=2.5 DBSPEED=7 'MULTI_CONFIG={"DBSPEED":"5.5"}'
  ;;
rc-file)
  nested DEEP 100000 >"$out/data/remote_config.json"
  use_backend_scenario "$port" rc
  script_run_timed 20 heartbeat-home.txt
  expect_log "remote configuration: answer nested too deep ($out/data/remote_config.json)"
  expect_report "remote: loaded 1 ISCLLAPI 0 TPGSCSA 2 DBSPEED 6.25"
  [ "$(stored_value DEEP)" = "" ] || fail "the nested value reached the store"
  ;;
banner-config)
  echo '{"ISCLLAPI": 1, "UNAB": 1, "ISGBANNERFU": 1, "IGTSGIFT": 0}' >"$out/data/remote_config.json"
  use_backend_scenario "$port" banner-config-deep
  script_run_timed 20 heartbeat-home-refused.txt
  expect_log "banner configuration: answer nested too deep"
  grep -q "input script: .*HomeFullscreenBanner" "$out/stderr" && fail "a banner was shown"
  grep -q '"path":"/s/banner-config-deep/banner-config"' "$fixture/record.jsonl" || fail "the configuration was not asked for"
  ;;
cloud-list)
  echo '{"ISCLLAPI": 1, "IGTSGIFT": 0}' >"$out/data/remote_config.json"
  use_backend_scenario "$port" cloud-deep
  allowed_errors="ServiceBase: answer nested too deep"
  script_run_timed 20 heartbeat-home-refused.txt
  expect_log "ServiceBase: answer nested too deep"
  expect_log "Could not get banner"
  expect_no_log "LOAD BANNER FROM CACHE"
  [ -z "$(stored_value AdsBannersCacheKey)" ] || fail "the list was cached"
  ;;
*)
  fail "no row '$row'"
  ;;
esac
expect_heartbeat 8
echo "script nested answers $row ok"
