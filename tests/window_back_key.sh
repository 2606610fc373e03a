#!/usr/bin/env bash
# Runs the game in a real SDL window on a private Xvfb display: presses
# Escape with xdotool and checks that the running scene saw the back key and
# that the window (not the headless fallback) was used; then takes a
# screenshot in the window and one headless and checks they show the same.
#   window_back_key.sh <game> <png_diff>
set -u
game="$1"
png_diff="$2"
shift 2
out="$(mktemp -d)"
trap 'kill $xvfb 2>/dev/null; rm -rf "$out"' EXIT

for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

# The X11 and D-Bus client libraries SDL loads for a real window keep some
# allocations until exit; in the sanitizer build they are not ours to report.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
DISPLAY="$display" SDL_AUDIODRIVER=dummy env -u SDL_VIDEODRIVER "$game" --seconds 20 "$@" >"$out/stdout" 2>"$out/stderr" &
game_pid=$!
for _ in $(seq 100); do
  wid="$(DISPLAY="$display" xdotool search --name "Rhythm Battle" 2>/dev/null | head -n1)"
  [ -n "$wid" ] && break
  sleep 0.1
done
if [ -z "${wid:-}" ]; then
  echo "no game window appeared"; cat "$out/stderr"; kill $game_pid; exit 1
fi
sleep 0.5
DISPLAY="$display" xdotool windowfocus --sync "$wid" key --window "$wid" Escape
wait $game_pid
status=$?
cat "$out/stdout"
if [ $status -ne 0 ]; then echo "game exited with $status"; cat "$out/stderr"; exit 1; fi
grep -q "back key" "$out/stderr" || { echo "the scene never saw the back key"; cat "$out/stderr"; exit 1; }
grep -q "running headless" "$out/stderr" && { echo "fell back to headless"; exit 1; }
grep -q "^scene: " "$out/stdout" || { echo "no closing line"; exit 1; }
echo "window run ok"

DISPLAY="$display" SDL_AUDIODRIVER=dummy env -u SDL_VIDEODRIVER "$game" --seconds 1 --screenshot "$out/window.png" \
  >/dev/null 2>"$out/window.err" || { echo "windowed screenshot run failed"; cat "$out/window.err"; exit 1; }
SDL_AUDIODRIVER=dummy "$game" --headless --seconds 1 --screenshot "$out/headless.png" \
  >/dev/null 2>"$out/headless.err" || { echo "headless screenshot run failed"; cat "$out/headless.err"; exit 1; }
"$png_diff" "$out/headless.png" "$out/window.png" 3 || { echo "the window shows another picture than the headless run"; exit 1; }
echo "window and headless pictures match"
