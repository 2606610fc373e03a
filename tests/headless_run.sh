#!/usr/bin/env bash
# Runs the game headless on a fresh data folder: it boots "Startup", whose
# loader fills the asset manager, then "Home", which ends its overlay; the
# run ends on Home with the closing line and writes its screenshot, which
# shows Home's play button past the first launch's intro.
#   headless_run.sh <game> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
game="$1"
probe="$(readlink -f "$2")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

SDL_AUDIODRIVER=dummy "$game" --headless --seconds 10 --data-dir "$out/data" --screenshot "$out/shot.png" \
  >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stdout"
fail() { echo "$1"; cat "$out/stderr"; exit 1; }
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^scene: Home frames: 600$" "$out/stdout" || fail "the run did not end on Home after 600 frames"
grep -q "All assets loaded" "$out/stderr" || fail "the start-up loader did not finish"
grep -q "On hide sceneloading" "$out/stderr" || fail "Home never ended its loading overlay"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
[ -s "$out/shot.png" ] || fail "no screenshot"
expect_shows shot.png "the play button" 190 480 350 640 0.06 0.55 0.26 0.25
echo "headless run ok"
