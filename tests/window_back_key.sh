#!/usr/bin/env bash
# Runs the game in a real SDL window on a private Xvfb display: it boots
# "Startup" and then "Home"; once Home has ended its loading overlay, Escape
# (the back key) opens the exit popup and a click on its "Yes" quits, long
# before the run's time limit. Also checks that the window (not the
# headless fallback) was used, then takes a screenshot of Home in the window
# and one headless and checks they show the same.
#   window_back_key.sh <game> <png_diff>
set -u
game="$1"
png_diff="$2"
shift 2
out="$(mktemp -d)"
trap 'kill $xvfb 2>/dev/null; rm -rf "$out"' EXIT

# The exit popup's "Yes" in window pixels from the top left: the 540 x 960
# window's centre moved by ExitGamePopupView::kYesPosition (-110, -60, y up).
yes_x=160
yes_y=540
limit=40

for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

# The X11 and D-Bus client libraries SDL loads for a real window keep some
# allocations until exit; in the sanitizer build they are not ours to report.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
run_window() {  # run_window <data dir> <args...>
  local data="$1"
  shift
  DISPLAY="$display" SDL_AUDIODRIVER=dummy env -u SDL_VIDEODRIVER "$game" --data-dir "$data" "$@"
}

started=$(date +%s)
run_window "$out/data-window" --seconds $limit "$@" >"$out/stdout" 2>"$out/stderr" &
game_pid=$!
for _ in $(seq 100); do
  wid="$(DISPLAY="$display" xdotool search --name "Rhythm Battle" 2>/dev/null | head -n1)"
  [ -n "$wid" ] && break
  sleep 0.1
done
if [ -z "${wid:-}" ]; then
  echo "no game window appeared"; cat "$out/stderr"; kill $game_pid; exit 1
fi
for _ in $(seq 200); do grep -q "On hide sceneloading" "$out/stderr" && break; sleep 0.1; done
grep -q "All assets loaded" "$out/stderr" || { echo "the start-up loader did not finish"; cat "$out/stderr"; kill $game_pid; exit 1; }
grep -q "On hide sceneloading" "$out/stderr" || { echo "Home never ended its overlay"; cat "$out/stderr"; kill $game_pid; exit 1; }
sleep 0.5
# The window may have been made again since it first appeared (a renderer
# that needs another kind of window does that): address the current one.
wid="$(DISPLAY="$display" xdotool search --onlyvisible --name "Rhythm Battle" 2>/dev/null | tail -n1)"
DISPLAY="$display" xdotool windowfocus --sync "$wid" key --window "$wid" Escape
sleep 0.5
DISPLAY="$display" xdotool mousemove --window "$wid" $yes_x $yes_y click 1
wait $game_pid
status=$?
elapsed=$(( $(date +%s) - started ))
cat "$out/stdout"
if [ $status -ne 0 ]; then echo "game exited with $status"; cat "$out/stderr"; exit 1; fi
grep -q "running headless" "$out/stderr" && { echo "fell back to headless"; exit 1; }
grep -q "^scene: Home " "$out/stdout" || { echo "the run did not end on Home"; cat "$out/stderr"; exit 1; }
[ $elapsed -lt $((limit - 5)) ] || { echo "Escape and Yes did not quit (ran ${elapsed} s)"; exit 1; }
echo "window run ok: Escape opened the exit popup and Yes quit after ${elapsed} s"

# Both runs end on Home long after its overlay is down (also on a busy
# machine, where the window's real-time start-up is slower).
run_window "$out/data-shot-window" --seconds 12 --screenshot "$out/window.png" \
  >/dev/null 2>"$out/window.err" || { echo "windowed screenshot run failed"; cat "$out/window.err"; exit 1; }
SDL_AUDIODRIVER=dummy "$game" --headless --seconds 12 --data-dir "$out/data-shot-headless" --screenshot "$out/headless.png" \
  >/dev/null 2>"$out/headless.err" || { echo "headless screenshot run failed"; cat "$out/headless.err"; exit 1; }
"$png_diff" "$out/headless.png" "$out/window.png" 3 || { echo "the window shows another picture than the headless run"; exit 1; }
echo "window and headless pictures match"
