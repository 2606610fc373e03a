#!/usr/bin/env bash
# Boots the developer scene "SpriteSheetPreview" headless for 2 s: the
# converter cuts the built-in sheet and flips through its twelve frames in
# 1.2 s, so the run ends on the last one, with no error and a screenshot.
#   sprite_sheet_preview.sh <game>
set -u
game="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

SDL_AUDIODRIVER=dummy "$game" --headless --scene SpriteSheetPreview --seconds 2 --data-dir "$out/data" \
  --screenshot "$out/shot.png" >"$out/stdout" 2>"$out/stderr"
status=$?
cat "$out/stdout"
fail() { echo "$1"; cat "$out/stderr"; exit 1; }
[ $status -eq 0 ] || fail "game exited with $status"
grep -q "^scene: SpriteSheetPreview frames: 120$" "$out/stdout" || fail "the run did not end on the preview after 120 frames"
grep -q "^\[error\]" "$out/stderr" && fail "errors in the log"
[ -s "$out/shot.png" ] || fail "no screenshot"
echo "sprite sheet preview ok"
