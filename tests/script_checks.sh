# The shared steps of the headless script runs, sourced by their shell
# tests: a fresh data folder, one run of `game` from the start-up loader
# with an input script, and the checks every such run makes from outside.
#   source script_checks.sh; script_setup <game> <scripts folder>
#   script_run <seconds> <script file> [game options...]
#                                        (exit 0, no error, expect_script_kept;
#                                        error lines matching the extended
#                                        regular expression $allowed_errors,
#                                        when set, are what the run expects)
#   expect_script_kept [log]             (no failed or waiting line, no label
#                                        that loses text, in the log, by
#                                        default $out/stderr)
#   script_run_refused <seconds> <script file> <error> [game options...]
#                                        (exit 1, and "[error] <error>" the
#                                        run's one error line: a script that
#                                        ends on a tap the game keeps from
#                                        its target; the file is under the
#                                        scripts folder, or a full path)
#   script_run_timed <seconds> <script file> [game options...]
#                                        (script_run, with the wall time of
#                                        each "log-active" line in $out/beats)
#   expect_heartbeat <count> [max gap]   (that many "log-active" lines of a
#                                        timed run, none more than max gap
#                                        seconds of wall time, default 1.5,
#                                        after the one before: a script that
#                                        logs one every virtual second shows
#                                        that no frame stalled for long)
#   expect_scenes "Startup Home ..."     (the scene lines, in order)
#   expect_analytics <event>...          (each event in analytics.jsonl)
#   expect_pictures <file>...            (each a PNG in the run's folder)
#   use_backend_fixture <base>, fresh_online_folder, record <text>...
#                                        (online runs, see below)
#   expect_stored <key>=<value>...       (each in the preference store)
#   seed_store <key> <int|string> <value>...
#                                        (written into the store before a run)
#   expect_first_player_win <name>       (the match line, see below)
#   use_backend_scenario <port> <scenario>
#                                        (the game's services pointed at that
#                                        scenario of the loopback backend)
#   expect_shows <file> <what> <x0> <y0> <x1> <y1> <r> <g> <b> <min> [max]
#                                        (a colour's share of a rectangle of
#                                        a picture, through $probe: png_probe;
#                                        the file under the run's folder, or
#                                        a full path)
#   serve_download_fixture <content_server> [options...]
#                                        (the download fixture served for
#                                        this run, see below)
#   expect_notes <file> <what> <x0> <y0> <x1> <y1> <min> [max]
#                                        (the share the default notes cover,
#                                        by their own shades)

script_setup() {
  game="$(readlink -f "$1")"
  scripts="$(readlink -f "$2")"
  out="$(mktemp -d)"
  # KEEP_OUT=1 keeps the run's folder (pictures, log, data) for a look.
  trap end_run EXIT
  mkdir -p "$out/data"
  # No tutorial game after the first home visit: play leads to mode select.
  echo '{"IGTSGIFT": 0}' >"$out/data/remote_config.json"
}

end_run() {
  [ -n "${content_server_pid:-}" ] && kill "$content_server_pid" 2>/dev/null
  if [ -n "${KEEP_OUT:-}" ]; then echo "kept $out"; else rm -rf "$out"; fi
}

fail() {
  echo "FAIL: $1"
  echo "--- stdout"
  cat "$out/stdout"
  echo "--- errors and warnings"
  grep -v "^\[info\]" "$out/stderr"
  exit 1
}

script_run() {
  local seconds="$1" script="$2"
  shift 2
  (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless "$@" --seconds "$seconds" --data-dir "$out/data" \
    --input-script "$scripts/$script" >"$out/stdout" 2>"$out/stderr")
  check_run $?
}

script_run_refused() {
  local seconds="$1" script="$2" error="$3"
  shift 3
  [[ "$script" == /* ]] || script="$scripts/$script"
  (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless "$@" --seconds "$seconds" --data-dir "$out/data" \
    --input-script "$script" >"$out/stdout" 2>"$out/stderr")
  local status=$?
  [ $status -eq 1 ] || fail "game exited with $status, expected 1"
  [ "$(grep -c "^\[error\]" "$out/stderr")" -eq 1 ] || fail "not one error line"
  grep -qxF "[error] $error" "$out/stderr" || fail "no error line '$error'"
}

# The log passes through a stamper on its way to $out/stderr: the game writes
# it line by line, and a shell loop (running before the game writes its
# first line, unlike a reader that takes its time to start) stamps each
# "log-active" line as it arrives.
script_run_timed() {
  local seconds="$1" script="$2"
  shift 2
  : >"$out/beats"
  (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless "$@" --seconds "$seconds" --data-dir "$out/data" \
    --input-script "$scripts/$script" 2>&1 >"$out/stdout" | stamp_heartbeats >"$out/stderr"
    exit "${PIPESTATUS[0]}")
  check_run $?
}

stamp_heartbeats() {
  local line
  while IFS= read -r line; do
    printf '%s\n' "$line"
    [[ "$line" == *"input script: active "* ]] && printf '%s %s\n' "$EPOCHREALTIME" "$line" >>"$out/beats"
  done
  return 0
}

check_run() {
  local status="$1"
  [ $status -eq 0 ] || fail "game exited with $status"
  grep "^\[error\]" "$out/stderr" | grep -qEv "${allowed_errors:-^$}" && fail "errors in the log"
  expect_script_kept
}

# What every scripted run keeps to: each line ran, and every label showed
# its whole text.
expect_script_kept() {
  local log="${1:-$out/stderr}"
  grep -q "input script: line" "$log" && fail "a script line failed or never completed"
  grep -q "text does not fit its box" "$log" && fail "a label loses text"
  return 0
}

expect_heartbeat() {
  local verdict
  verdict="$(python3 -c '
import sys
times = [float(line.split()[0]) for line in open(sys.argv[1])]
count, limit = int(sys.argv[2]), float(sys.argv[3])
gaps = [b - a for a, b in zip(times, times[1:])]
worst = max(gaps, default=0.0)
if len(times) < count:
    print("%d heartbeats, expected %d" % (len(times), count))
elif worst > limit:
    print("%.3f s of wall time between two heartbeats, more than %.3f s" % (worst, limit))
' "$out/beats" "$1" "${2:-1.5}" 2>&1)"
  [ -z "$verdict" ] || fail "heartbeat: $verdict"
}

expect_scenes() {
  local scenes
  scenes="$(sed -n 's/.*input script: scene \(.*\)$/\1/p' "$out/stderr" | tr '\n' ' ')"
  [ "$scenes" = "$1 " ] || fail "scenes: $scenes"
}

expect_analytics() {
  local event
  for event in "$@"; do
    grep -q "\"$event\"" "$out/data/analytics.jsonl" || fail "no analytics event $event"
  done
}

expect_pictures() {
  local picture
  for picture in "$@"; do
    [ "$(head -c 8 "$out/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
      fail "$picture is missing or not a PNG"
  done
}

# The online runs, against the loopback backend of the CTest fixture
# "backend" ($fixture its folder, $scenario the run's scenario):
# use_backend_fixture <base> finds this CTest run's folder of the fixture
# under <base> (tools/backend_server/fixture.sh) and its server's $port;
# fresh_online_folder makes a new data folder with the test device's id and
# cloud calls on; record <text>... counts the requests of $scenario in the
# server's record that hold every text (from line $record_from on, when set).
use_backend_fixture() {
  fixture="$(bash "$(dirname "${BASH_SOURCE[0]}")/../tools/backend_server/fixture.sh" folder "$1")"
  [ -s "$fixture/port" ] || fail "no backend fixture (port file $fixture/port)"
  port="$(cat "$fixture/port")"
}

fresh_online_folder() {
  rm -rf "$out/data" && mkdir -p "$out/data"
  echo "0123456789abcdef0123456789abcdef" >"$out/data/device_id"
  echo '{"ISCLLAPI": 1, "IGTSGIFT": 0}' >"$out/data/remote_config.json"
}

record() {
  local lines
  lines="$(tail -n +"$((${record_from:-0} + 1))" "$fixture/record.jsonl" | grep -F "\"scenario\":\"$scenario\"")"
  for text in "$@"; do lines="$(grep -F -- "$text" <<<"$lines")"; done
  [ -n "$lines" ] && wc -l <<<"$lines" || echo 0
}

use_backend_scenario() {
  local base="http://127.0.0.1:$1/s/$2"
  export GAME_CLOUD_FUNCTIONS_URL="$base" GAME_GEO_SERVICE_URL="$base/geo" GAME_BACKUP_SERVER_URL="$base/backup"
  export GAME_TIME_SERVICE_URL="$base/time" GAME_COUNTER_SERVICE_URL="$base/counter"
  export GAME_BANNER_CONFIG_URL="$base/banner-config"
  export GAME_CLOUD_TOKEN="00000000-0000-0000-0000-000000000001" GAME_BACKEND_TIMEOUT_SECONDS=2
}

# Values of the preference store (SQLite, its table "prefs"), read with the
# sqlite3 tool.
stored_value() {
  sqlite3 "$out/data/prefs.sqlite" "SELECT value FROM prefs WHERE key = '$1';" 2>/dev/null
}

# Values written into the preference store before a run (made as the game
# makes it when there is none): seed_store <key> <int|string> <value>...
seed_store() {
  command -v sqlite3 >/dev/null || fail "the sqlite3 tool is needed to write the preference store"
  local sql="CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;
PRAGMA user_version=1;"
  while [ $# -ge 3 ]; do
    if [ "$2" = int ]; then
      sql+=" INSERT OR REPLACE INTO prefs VALUES('$1', 'int', $3);"
    else
      sql+=" INSERT OR REPLACE INTO prefs VALUES('$1', 'string', '$3');"
    fi
    shift 3
  done
  sqlite3 "$out/data/prefs.sqlite" "$sql" || fail "could not write the preference store"
}

expect_stored() {
  command -v sqlite3 >/dev/null || fail "the sqlite3 tool is needed to read the preference store"
  [ -f "$out/data/prefs.sqlite" ] || fail "no preference store in the data folder"
  local pair key
  for pair in "$@"; do
    key="${pair%%=*}"
    [ "$(stored_value "$key")" = "${pair#*=}" ] || fail "store: $key is '$(stored_value "$key")', expected ${pair#*=}"
  done
}

# The run's match line ("match: <result> first <name> score <n> ... second
# <name> score <n> ...") into $match, checked to follow the last scene line.
read_match() {
  grep -A1 "^scene: " "$out/stdout" | tail -n 1 | grep -q "^match: " || fail "no match line after the scene line"
  match="$(grep "^match: " "$out/stdout")"
}

# A number of one side of the match line: match_value first|second <word>.
match_value() {
  local part
  if [ "$1" = first ]; then
    part="$(sed -n 's/.* first \(.*\) second .*/\1/p' <<<"$match")"
  else
    part="$(sed -n 's/.* second \(.*\)/\1/p' <<<"$match")"
  fi
  sed -n "s/.* $2 \(-\{0,1\}[0-9][0-9]*\).*/\1/p" <<<" $part"
}

# A match won by the first side, named $1: both sides scored, the first
# more, and the second side missed.
expect_first_player_win() {
  read_match
  [[ "$match" == "match: FirstPlayerWin first $1 "* ]] || fail "expected the first player, $1, to win"
  [ "$(match_value first score)" -gt 0 ] || fail "first score $(match_value first score), expected above 0"
  [ "$(match_value second score)" -gt 0 ] || fail "second score $(match_value second score), expected above 0"
  [ "$(match_value first score)" -gt "$(match_value second score)" ] || fail "the first side should lead"
  [ "$(match_value second miss)" -gt 0 ] || fail "second misses $(match_value second miss), expected above 0"
}

# What a picture of the run shows: the share of a colour in a rectangle of
# it (pixels from the top-left of the 540x960 headless frame, channels 0..1
# as the content writes them), through png_probe at $probe.
expect_shows() {
  local picture="$1" what="$2" file
  shift 2
  [[ "$picture" == /* ]] && file="$picture" || file="$out/$picture"
  "$probe" "$file" "$@" >"$out/probe" 2>&1 || fail "$picture does not show $what: $(cat "$out/probe")"
}

# The download fixture (tools/content_server/DownloadFixture.h) for this
# run: content_server started with the options (--refused, --download ID)
# on a free port of 127.0.0.1 until the run ends, and the run's remote
# configuration ($out/data/remote_config.json, whose other members stay)
# turned to download its catalogue ("ISCLLAPI" 1, "ETLSD" 1, "SONGDTURL").
# The other online services of such a run ask a port that refuses, so no
# request leaves the machine. $content_port is the server's port.
serve_download_fixture() {
  local server="$1"
  shift
  "$server" --port-file "$out/content_port" "$@" >"$out/content_server.log" 2>&1 &
  content_server_pid=$!
  for _ in $(seq 100); do
    [ -s "$out/content_port" ] && break
    kill -0 "$content_server_pid" 2>/dev/null || fail "content_server did not start: $(cat "$out/content_server.log")"
    sleep 0.1
  done
  [ -s "$out/content_port" ] || fail "content_server did not start"
  content_port="$(cat "$out/content_port")"
  local refused
  refused="$(sed -n 's/^content_server: refusing //p' "$out/content_server.log")"
  [ -n "$refused" ] || fail "content_server names no refusing address"
  export GAME_CLOUD_FUNCTIONS_URL="$refused" GAME_GEO_SERVICE_URL="$refused" GAME_BACKUP_SERVER_URL="$refused"
  export GAME_TIME_SERVICE_URL="$refused" GAME_COUNTER_SERVICE_URL="$refused" GAME_BANNER_CONFIG_URL="$refused"
  export GAME_NETWORK_CHECK_URL="$refused" GAME_BACKEND_TIMEOUT_SECONDS=2
  python3 - "$out/data/remote_config.json" "http://127.0.0.1:$content_port/songdata" <<'PY' || fail "no remote configuration"
import json, os, sys
path, url = sys.argv[1], sys.argv[2]
config = json.load(open(path)) if os.path.exists(path) else {}
config.update({"ISCLLAPI": 1, "ETLSD": 1, "SONGDTURL": url})
json.dump(config, open(path, "w"))
PY
}

# The default notes (tools/note_art) are drawn in shades of their lane's
# colour that nothing else on the play screen takes: the player's deep
# arrow (0.35 of the lane's colour) and lower fill and body (0.85), and the
# opponent's dark inside (0.24). Their pixels in a rectangle, over the four
# lanes, as a share.
expect_notes() {
  local picture="$1" what="$2" x0="$3" y0="$4" x1="$5" y1="$6" min="$7" max="${8:-1}"
  local hits=0 total=1 lane shade line
  for lane in "0.75 0.35 0.9" "0.3 0.75 1.0" "0.35 0.9 0.45" "1.0 0.4 0.4"; do
    for shade in 0.35 0.85 0.24; do
      line="$("$probe" "$out/$picture" "$x0" "$y0" "$x1" "$y1" \
        $(awk -v s="$shade" -v c="$lane" 'BEGIN { split(c, v, " "); printf "%.4f %.4f %.4f", v[1] * s, v[2] * s, v[3] * s }') 0 2>&1)" ||
        fail "$picture: $line"
      hits=$((hits + ${line%% of *}))
      total="${line#* of }"
      total="${total%% *}"
    done
  done
  awk -v h="$hits" -v t="$total" -v lo="$min" -v hi="$max" 'BEGIN { s = h / t; exit !(s >= lo && s <= hi) }' ||
    fail "$picture does not show $what: the notes' shades cover $hits of $total pixels"
}
