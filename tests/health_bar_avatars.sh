#!/usr/bin/env bash
# Boots the developer scene "HealthBarAvatars" headless in a fresh working
# folder, twice: each run writes a 900 x 300 PNG per health-bar skin under
# "content/healthbars/avatars/" there, logs the start and end of each, and
# the second run replaces the first run's files.
#   health_bar_avatars.sh <game>
set -u
game="$(readlink -f "$1")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "$1"; cat "$out/stderr"; exit 1; }

run() {
  (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene HealthBarAvatars --seconds 15 --data-dir "$out/data" \
    >"$out/stdout" 2>"$out/stderr") || fail "game exited with $?"
  grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
  grep -q "Start make avatar for object :: bar-red" "$out/stderr" || fail "no start line for bar-red"
  grep -q "Make avatar for bar-red COMPLETED!" "$out/stderr" || fail "no end line for bar-red"
}

# The PNG header's width and height (big-endian at bytes 16 and 20).
size_of() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }

run
folder="$out/content/healthbars/avatars"
for id in default-health-bar bar-red bar-gold bar-event; do
  [ "$(size_of "$folder/$id.png")" = 900x300 ] || fail "$id.png is not a 900 x 300 PNG"
done
echo stale >"$folder/bar-red.png"
run
[ "$(size_of "$folder/bar-red.png")" = 900x300 ] || fail "the second run did not replace bar-red.png"
[ "$(ls "$folder" | wc -l)" -eq 4 ] || fail "files other than the four avatars: $(ls "$folder")"
echo "health bar avatars ok"
