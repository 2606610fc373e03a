#!/usr/bin/env bash
# Runs the game in the developer scene "ContentCheck" and checks what it
# logged and played.
#   content_check.sh <game> <raw_audio_check> headless
#       the mixer output is non-silent after each sound and during the song,
#       and the song clock reads 1, 2 and 3 s within 0.05 s;
#   content_check.sh <game> <raw_audio_check> window
#       the SDL backend with the dummy video driver and SDL's disk audio
#       driver: the raw file it wrote is non-silent (no sound card needed; on
#       a desktop, the same command without the SDL_ variables is heard).
set -u
game="$1"
raw_check="$2"
mode="$3"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

fail() { echo "$1"; cat "$out/stderr" 2>/dev/null | tail -40; exit 1; }

if [ "$mode" = headless ]; then
  "$game" --headless --seconds 60 --scene ContentCheck --data-dir "$out/data" >"$out/stdout" 2>"$out/stderr" ||
    fail "game exited with $?"
  for sound in clickText se_bt_ok PlaySoundOnEnable song1 song2 song3; do
    rms="$(sed -n "s/.*ContentCheck: sound $sound rms \([0-9.]*\).*/\1/p" "$out/stderr" | head -n1)"
    [ -n "$rms" ] || fail "no measurement for $sound"
    awk -v r="$rms" 'BEGIN { exit !(r > 0.001) }' || fail "$sound was silent (rms $rms)"
    echo "$sound rms $rms"
  done
  n=0
  while read -r clock; do
    n=$((n + 1))
    awk -v c="$clock" -v n="$n" 'BEGIN { d = c - n; if (d < 0) d = -d; exit !(d <= 0.05) }' ||
      fail "song clock $n read $clock"
    echo "song clock $n: $clock"
  done < <(sed -n 's/.*ContentCheck: song clock \([0-9.]*\).*/\1/p' "$out/stderr")
  [ "$n" -eq 3 ] || fail "expected 3 song clock lines, got $n"
  grep -q "ContentCheck: done" "$out/stderr" || fail "the scene did not finish"
  echo "content check ok"
else
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/audio.raw" \
    "$game" --seconds 6 --scene ContentCheck --data-dir "$out/data" >"$out/stdout" 2>"$out/stderr" ||
    fail "game exited with $?"
  grep -q "running headless" "$out/stderr" && fail "fell back to headless"
  [ -s "$out/audio.raw" ] || fail "SDL wrote no audio file"
  "$raw_check" "$out/audio.raw" 0.001 || fail "the recorded output is silent"
  echo "window audio ok"
fi
