#!/usr/bin/env bash
# Each half of the two-player battle shows only its own notes: song1 in
# "GameTwoJiver" with tests/scripts/two-player-mask.txt, untouched, headless
# on a fresh data folder. A falling note (the bottom half's) is never drawn
# in the top half: no pixel row above the top half's hit line (rows 0 to 61
# of b.png) nor just under it (rows 179 to 289 of c.png) holds 60 pixels
# in a default player note's shades, which a note crossing there
# would draw; the bottom half
# still shows its own falling notes (rows 500 to 699 of c.png).
#   game_two_player_mask.sh <game> <scripts folder>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"

# The rows from $2 to $3 of picture $1 that hold at least $4 pixels in a
# note's shades (the edges a note's picture blends are not counted) (8-bit RGBA PNG, as the game writes its shots).
note_rows() {
  python3 - "$out/$1" "$2" "$3" "$4" <<'PY'
import struct, sys, zlib

path, first, last, length = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
data = open(path, "rb").read()
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("not a PNG")
at, packed = 8, b""
while at < len(data):
    size, = struct.unpack(">I", data[at:at + 4])
    kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + size]
    at += 12 + size
    if kind == b"IHDR":
        width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        packed += body
if depth != 8 or colour != 6 or interlace:
    sys.exit("not an 8-bit RGBA picture")
raw, stride, previous, rows, at = zlib.decompress(packed), width * 4, bytearray(width * 4), [], 0
for _ in range(height):
    kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for x in range(stride):
        left = line[x - 4] if x >= 4 else 0
        up, corner = previous[x], previous[x - 4] if x >= 4 else 0
        if kind == 1:
            line[x] = (line[x] + left) & 255
        elif kind == 2:
            line[x] = (line[x] + up) & 255
        elif kind == 3:
            line[x] = (line[x] + (left + up) // 2) & 255
        elif kind == 4:
            guess = left + up - corner
            a, b, c = abs(guess - left), abs(guess - up), abs(guess - corner)
            line[x] = (line[x] + (left if a <= b and a <= c else up if b <= c else corner)) & 255
    rows.append(line)
    previous = line
# A player's note (tools/note_art): its fill runs from 1.15 to 0.85 of its
# lane's colour (each channel at most 0.97), its arrow is 0.35 of it.
lanes = [(0.75, 0.35, 0.9), (0.3, 0.75, 1.0), (0.35, 0.9, 0.45), (1.0, 0.4, 0.4)]
shades = [tuple(min(c * k / 100, 0.97) * 255 for c in lane) for lane in lanes for k in [35] + list(range(85, 116, 5))]
tolerance = 0.08 * 255
def is_note(pixel):
    return any(all(abs(pixel[i] - shade[i]) <= tolerance for i in range(3)) for shade in shades)
count = 0
for y in range(first, last + 1):
    count += sum(is_note(rows[y][4 * x:4 * x + 3]) for x in range(width)) >= length
print(count)
PY
}

expect_note_rows() {
  local rows
  rows="$(note_rows "$1" "$3" "$4" 60)" || fail "$1: $rows"
  [ "$rows" -ge "$5" ] && [ "$rows" -le "$6" ] || fail "$1 rows $3 to $4 ($2): $rows rows of note, expected $5 to $6"
}

script_run 20 two-player-mask.txt --scene GameTwoJiver --song song1
expect_pictures b.png c.png
expect_note_rows b.png "above the top half's hit line" 0 61 0 0
expect_note_rows c.png "just under the top half's hit line" 179 289 0 0
expect_note_rows c.png "the bottom half's falling notes" 500 699 40 960
echo "two player mask ok"
