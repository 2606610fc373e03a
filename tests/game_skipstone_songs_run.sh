#!/usr/bin/env bash
# Opens the Skipstone song list "SkipstoneSongs" on a fresh data folder: the
# built-in folder "Songs" gives its two songs, logged as the list is
# filled, and the picture shows their two rows with the songs' names and
# the star marks not yet earned; no error line.
#   game_skipstone_songs_run.sh <game> [scripts folder] [png_probe]
set -u
game="$1"
probe="${3:-}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

SDL_AUDIODRIVER=dummy "$game" --headless --scene SkipstoneSongs --seconds 2 \
  --data-dir "$out/data" --screenshot "$out/list.png" >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stdout"
fail() { echo "$1"; grep -v "^\[info\]" "$out/stderr"; exit 1; }
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
grep -q "^\[warning\].*text does not fit" "$out/stderr" && fail "a text does not fit its box"
grep -q "^scene: SkipstoneSongs " "$out/stdout" || fail "the run did not stay on SkipstoneSongs"
grep -q "Skipstone song list: 2 songs" "$out/stderr" || fail "no list of the two built-in songs"
[ -s "$out/list.png" ] || fail "no screenshot"
if [ -n "$probe" ]; then
  # Each row: its plate, its name in white at the left, its three marks in
  # the not-earned grey at the right.
  for row in "song1 150 240" "tutorial 256 346"; do
    read -r name top bottom <<<"$row"
    "$probe" "$out/list.png" 40 "$top" 500 "$bottom" 0.2 0.24 0.4 0.5 >"$out/probe" 2>&1 ||
      fail "no row plate for $name: $(cat "$out/probe")"
    "$probe" "$out/list.png" 55 "$((top + 25))" 200 "$((bottom - 25))" 1 1 1 0.05 >"$out/probe" 2>&1 ||
      fail "no name text in the $name row: $(cat "$out/probe")"
    "$probe" "$out/list.png" 360 "$((top + 25))" 490 "$((bottom - 25))" 0.35 0.35 0.45 0.3 >"$out/probe" 2>&1 ||
      fail "no inactive star marks in the $name row: $(cat "$out/probe")"
  done
  # Nothing below the second row.
  "$probe" "$out/list.png" 40 370 500 900 0.2 0.24 0.4 0 0 >"$out/probe" 2>&1 ||
    fail "a third row shows: $(cat "$out/probe")"
fi
echo "skipstone song list ok"
