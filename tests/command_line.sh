#!/usr/bin/env bash
# The game executable's options and its ways of ending:
#   - bad --seconds and --data-dir values (also 0 seconds headless, and a
#     folder where the store cannot open), and a wall_clock.txt that does
#     not read as a time, are usage errors (status 2) with one line saying
#     why, and nothing runs;
#   - SIGTERM and SIGINT end a headless run through the normal quit path
#     (the quit line, the closing line, status 0, the store closed cleanly);
#   - headless runs of one length end on the same scene at the same frame;
#   - the usage names --developer, which alone makes the debug commands.
#   command_line.sh <game>
set -u
game="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export SDL_AUDIODRIVER=dummy
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

# --- refused values: exit 2, exactly one line naming the option ---------------
touch "$out/a-file"
refused() {  # <what> <option> <value>
  local what="$1" option="$2" value="$3"
  "$game" --headless "$option" "$value" >"$out/stdout" 2>"$out/stderr"
  local status=$?
  [ $status -eq 2 ] || fail "$what: exit $status, expected 2"
  [ "$(wc -l <"$out/stderr")" -eq 1 ] || fail "$what: expected one line, got: $(cat "$out/stderr")"
  grep -q -- "$option" "$out/stderr" || fail "$what: the line does not name $option"
  [ -s "$out/stdout" ] && fail "$what: the game ran"
}
refused "seconds nan" --seconds nan
refused "seconds inf" --seconds inf
refused "seconds hex" --seconds 0x1
refused "seconds negative" --seconds -1
refused "seconds empty" --seconds ""
refused "seconds bare exponent" --seconds 1e
refused "seconds exponent" --seconds 1e3
refused "data dir empty" --data-dir ""
refused "data dir is a file" --data-dir "$out/a-file"
# Under a regular file nothing can be made, for root too.
refused "data dir under a file" --data-dir "$out/a-file/data"
# A folder that can be made and written, but where the saved data store
# cannot open: a path of 4,000 characters, longer than SQLite takes.
long="$out/long"
while [ ${#long} -lt 3800 ]; do long="$long/$(printf 'd%.0s' $(seq 199))"; done
long="$long/$(printf 'e%.0s' $(seq $((3999 - ${#long}))))"
[ ${#long} -eq 4000 ] || fail "the long folder name has ${#long} characters"
refused "data dir the store cannot open" --data-dir "$long"
grep -qF "the saved data cannot be kept there" "$out/stderr" || fail "long data dir: $(cat "$out/stderr")"
[ -e "$long/prefs.sqlite" ] && fail "long data dir: a store file was left"

# A headless run with no limit would never stop; in a window 0 still means
# until the player closes it.
"$game" --seconds 0 --headless >"$out/stdout" 2>"$out/stderr"
status=$?
[ $status -eq 2 ] || fail "--seconds 0 --headless: exit $status, expected 2"
[ "$(cat "$out/stderr")" = "game: --seconds must be more than 0 for a headless run" ] ||
  fail "--seconds 0 --headless: $(cat "$out/stderr")"
[ -s "$out/stdout" ] && fail "--seconds 0 --headless: the game ran"

# An input script runs only headless, and the whole of it is checked first.
printf 'wait 1\nquit\n' >"$out/good-script.txt"
printf '# fine\ntap 1\nhold 9 1\n' >"$out/bad-script.txt"
script_refused() {  # <what> <expected line> <arguments...>
  local what="$1" line="$2"
  shift 2
  "$game" "$@" >"$out/stdout" 2>"$out/stderr"
  local status=$?
  [ $status -eq 2 ] || fail "$what: exit $status, expected 2"
  [ "$(cat "$out/stderr")" = "$line" ] || fail "$what: expected '$line', got: $(cat "$out/stderr")"
  [ -s "$out/stdout" ] && fail "$what: the game ran"
}
# DISPLAY unset: the window's check comes before the backend is chosen.
DISPLAY= WAYLAND_DISPLAY= script_refused "input script in a window" "game: --input-script needs --headless" \
  --input-script "$out/good-script.txt"
script_refused "input script with a bad line" "input script: line 3: '9' is not a lane 0 to 3" \
  --headless --input-script "$out/bad-script.txt"
script_refused "input script missing" "input script: $out/no-script.txt: cannot be read" \
  --headless --input-script "$out/no-script.txt"

# A wall_clock.txt that does not read as a time stops a headless run.
mkdir -p "$out/clock"
echo "tomorrow" >"$out/clock/wall_clock.txt"
"$game" --headless --seconds 1 --data-dir "$out/clock" >/dev/null 2>"$out/stderr"
status=$?
[ $status -eq 2 ] || fail "an unreadable wall_clock.txt: exit $status, expected 2"
grep -qxF "game: wall_clock.txt: unreadable time 'tomorrow'" "$out/stderr" ||
  fail "an unreadable wall_clock.txt: $(cat "$out/stderr")"

# --- accepted values ------------------------------------------------------------
"$game" --headless --seconds 0.5 --scene NoSuchScene --data-dir "$out/zero" >/dev/null 2>&1
[ $? -eq 1 ] || fail "--seconds 0.5 is accepted (the run fails later, on the unknown scene)"
[ -d "$out/zero" ] || fail "--data-dir did not create its folder"
# The script's quit ends the run after the frame that starts 1 s in (frame
# 61); with no game controller there is no play line, only the selection
# line once the start-up loader has made the play state, the ads line
# once it has made the ads manager, and the remote line once it has made
# the remote configuration.
"$game" --headless --input-script "$out/good-script.txt" --data-dir "$out/script" >"$out/stdout" 2>/dev/null
status=$?
[ $status -eq 0 ] || fail "a good input script: exit $status"
head -n 1 "$out/stdout" | grep -qx "scene: [A-Za-z]* frames: 61" &&
  [ "$(grep -vc -e "^selection: " -e "^ads: " -e "^remote: " "$out/stdout")" -eq 1 ] &&
  grep -q "^remote: loaded " "$out/stdout" && ! grep -q "^play: " "$out/stdout" ||
  fail "a good input script: $(cat "$out/stdout")"

# --- runs of one length end the same way ----------------------------------------
closing() {  # <seconds> <run>: prints the run's closing line
  "$game" --headless --seconds "$1" --data-dir "$out/run-$1-$2" 2>"$out/run-$1-$2.log" | grep "^scene: "
}
for seconds in 0.1 2; do
  first="$(closing $seconds a)"
  second="$(closing $seconds b)"
  [ -n "$first" ] || fail "--seconds $seconds: no closing line"
  [ "$first" = "$second" ] || fail "--seconds $seconds: '$first' then '$second'"
  echo "--seconds $seconds: $first"
done

# --- signals end the run through the quit path -----------------------------------
for signal in TERM INT; do
  data="$out/signal-$signal"
  # Each run's own log: the shell opens (and empties) it only once the
  # child runs, so a shared one could still show the run before's
  # "All assets loaded" and the signal would come before the handlers.
  log="$out/signal-$signal.log" said="$out/signal-$signal.out"
  "$game" --headless --data-dir "$data" >"$said" 2>"$log" &
  pid=$!
  # Wait until the run is past its start-up (the loader has finished): the
  # quit handlers are in place only while the frame loop runs, and a SIGINT
  # sent earlier is ignored by a background job, so the run would never end.
  for _ in $(seq 600); do
    grep -q "All assets loaded" "$log" 2>/dev/null && break
    sleep 0.1
  done
  if ! grep -q "All assets loaded" "$log" 2>/dev/null; then
    kill -9 "$pid"
    wait "$pid"
    echo "--- the run's last log lines"
    tail -n 20 "$log"
    fail "SIG$signal: the run did not finish loading in 60 s"
    continue
  fi
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  [ $status -eq 0 ] || fail "SIG$signal: exit $status, expected 0"
  grep -q "Application quit (SIG$signal)" "$log" || fail "SIG$signal: no quit line"
  grep -q "^scene: " "$said" || fail "SIG$signal: no closing line"
  # The store's last connection checkpoints its log and removes it on close.
  ls "$data"/*-wal >/dev/null 2>&1 && fail "SIG$signal: the store was not closed"
done

# An unknown option shows the usage, which names every option.
"$game" --headless --no-such-option >"$out/stdout" 2>"$out/stderr"
[ $? -eq 2 ] || fail "--no-such-option: expected exit 2"
grep -q -- "\[--developer\]" "$out/stderr" || fail "the usage does not name --developer: $(cat "$out/stderr")"
# --developer takes no value: the run makes the debug commands, a default
# run none.
"$game" --headless --developer --seconds 0.2 --data-dir "$out/dev" >"$out/stdout" 2>"$out/stderr" ||
  fail "--developer: the run failed"
grep -q "DebugList: 9 commands registered" "$out/stderr" || fail "--developer: no commands registered"
"$game" --headless --seconds 0.2 --data-dir "$out/dev" >"$out/stdout" 2>"$out/stderr" || fail "a default run failed"
grep -q "DebugList:" "$out/stderr" && fail "a default run registered debug commands"

[ $failures -eq 0 ] || exit 1
echo "command line ok"
