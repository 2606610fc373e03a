#!/usr/bin/env bash
# The CTest fixture "backend": starts backend_server in the background with
# its port in <dir>/port, its process id in <dir>/pid and its record in
# <dir>/record.jsonl, or stops the process that <dir>/pid names.
#   fixture.sh start|stop <backend_server> <dir> <scenarios>
set -u
action="$1" server="$2" dir="$3" scenarios="$4"
case "$action" in
start)
  mkdir -p "$dir"
  if [ -f "$dir/pid" ] && kill -0 "$(cat "$dir/pid")" 2>/dev/null; then kill "$(cat "$dir/pid")"; fi
  rm -f "$dir/port" "$dir/pid" "$dir/record.jsonl"
  nohup "$server" --port-file "$dir/port" --record "$dir/record.jsonl" --scenarios "$scenarios" \
    >"$dir/server.log" 2>&1 </dev/null &
  echo $! >"$dir/pid"
  for _ in $(seq 100); do
    [ -s "$dir/port" ] && { echo "backend on port $(cat "$dir/port")"; exit 0; }
    kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
    sleep 0.1
  done
  echo "backend_server did not start"; cat "$dir/server.log"; exit 1
  ;;
stop)
  [ -f "$dir/pid" ] || exit 0
  pid="$(cat "$dir/pid")"
  kill "$pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  rm -f "$dir/pid" "$dir/port"
  ;;
*)
  echo "usage: fixture.sh start|stop <backend_server> <dir> <scenarios>"; exit 2
  ;;
esac
