#!/usr/bin/env bash
# The CTest fixture "backend", one per CTest run: each run has a folder of
# its own under <base>, run-<pid>-<start> after the ctest process that runs
# it (the nearest ctest among the caller's ancestors; without one, the
# caller's session), so runs that share a build tree have a server, a port
# and a record each, and a run's tests find its folder from <base> alone.
#   fixture.sh start <backend_server> <base> <scenarios>
#       removes the folders of ended runs whose server is gone, then starts
#       backend_server in the background with its port in <dir>/port, its
#       process id in <dir>/pid and its record in <dir>/record.jsonl, and a
#       watcher that stops it and removes <dir> once the run has ended
#       (should the run end without its stop)
#   fixture.sh stop <base>       stops the run's server, removes <dir>
#   fixture.sh folder <base>     prints <dir>
# A server is only ever stopped by its own run's stop or watcher, and only
# while its command line still names its folder.
set -u

# "<pid>-<start>": the process and its start time in clock ticks after boot,
# which tells it from a later process given the same id.
process_stamp() {
  local stat
  stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
  local fields
  read -r -a fields <<<"${stat##*) }"
  echo "$1-${fields[19]}"
}

run_id() {
  local pid=$$
  while [ "${pid:-0}" -gt 1 ]; do
    if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = ctest ]; then
      process_stamp "$pid"
      return
    fi
    pid="$(sed -n 's/^PPid:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null)"
  done
  local session
  session="$(ps -o sid= -p $$ | tr -d ' ')"
  process_stamp "$session" || echo "session-$session"
}

run_alive() {
  [ "$(process_stamp "${1%%-*}")" = "$1" ]
}

# The server of a run's folder, when it still runs: its command line names
# the folder's port file.
folder_server() {
  local dir="$1" pid
  pid="$(cat "$dir/pid" 2>/dev/null)" || return 1
  tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | grep -qxF "$dir/port" && echo "$pid"
}

stop_folder() {
  local dir="$1" pid
  if pid="$(folder_server "$dir")"; then
    kill "$pid" 2>/dev/null
    # Gone once its command line is (an ended process nobody reaps has none).
    for _ in $(seq 50); do folder_server "$dir" >/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$dir"
}

action="${1:-}"
case "$action" in
start)
  server="$2" base="$3" scenarios="$4"
  id="$(run_id)"
  dir="$base/run-$id"
  mkdir -p "$base"
  for old in "$base"/run-*; do
    [ -d "$old" ] && [ "$old" != "$dir" ] || continue
    run_alive "${old##*/run-}" || folder_server "$old" >/dev/null || rm -rf "$old"
  done
  if [ -s "$dir/port" ] && folder_server "$dir" >/dev/null; then
    echo "backend on port $(cat "$dir/port") (started before in this run)"
    exit 0
  fi
  rm -rf "$dir" && mkdir -p "$dir"
  nohup "$server" --port-file "$dir/port" --record "$dir/record.jsonl" --scenarios "$scenarios" \
    >"$dir/server.log" 2>&1 </dev/null &
  echo $! >"$dir/pid"
  nohup bash "$0" watch "$dir" "$id" >/dev/null 2>&1 </dev/null &
  for _ in $(seq 100); do
    [ -s "$dir/port" ] && { echo "backend on port $(cat "$dir/port") in $dir"; exit 0; }
    kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
    sleep 0.1
  done
  echo "backend_server did not start"; cat "$dir/server.log"; stop_folder "$dir"; exit 1
  ;;
stop)
  stop_folder "$2/run-$(run_id)"
  ;;
folder)
  echo "$2/run-$(run_id)"
  ;;
watch)
  dir="$2" id="$3"
  while [ -d "$dir" ] && run_alive "$id"; do sleep 1; done
  [ -d "$dir" ] && stop_folder "$dir"
  exit 0
  ;;
*)
  echo "usage: fixture.sh start <backend_server> <base> <scenarios> | stop <base> | folder <base>"; exit 2
  ;;
esac
