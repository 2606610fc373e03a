#!/usr/bin/env bash
# The first-generation character test end to end, headless, from the
# start-up loader (character-test.txt): home, mode select's "Character
# test", the character list, default-bf's detail popup, song1's play
# button, song1 in "GameCharTestSimulator" sung one tap at a time, and the
# result. Checked from outside: exit 0, no error line, the scene lines in
# order, a won game with no miss and at least 11 of the 12 player notes
# rated, the selection and result lines (the character-test catalogue's
# song1 sets no coin bonus, so the 5 of "NCOINBESCT"), the analytics events,
# the popup's name and faces, default-bf's look on the stage's player and
# the result's notification faces.
#   game_script_character_test.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

script_run 90 character-test.txt
expect_scenes "Startup Home ModeSelect2 CharacterSelect GameCharTestSimulator GameResult"

result="$(grep -o "Game result: .*" "$out/stderr")"
[[ "$result" == "Game result: WIN "* ]] || fail "the game did not end as a win: $result"
count() { sed -n "s/.* $1 \([0-9][0-9]*\).*/\1/p" <<<"$result"; }
[ "$(count miss)" = 0 ] || fail "misses counted: $result"
rated=$(($(count perfect) + $(count good) + $(count cool) + $(count bad)))
[ "$rated" -ge 11 ] || fail "only $rated of song1's player notes rated: $result"
grep -q "^selection: mode CharacterTest song song1 difficulty normal " "$out/stdout" ||
  fail "no selection line of the character test"
grep -q "^result: VICTORY | First Singer - Song One - normal | .* | +5$" "$out/stdout" ||
  fail "no won result line with the 5 coins"
expect_analytics "CharacterTestFreePlay:PlaySong:song1"
grep '"song_index_0"' "$out/data/analytics.jsonl" | grep -q '"status":"start"' ||
  fail "no progression start of song_index_0"

expect_pictures charselect.png chardetail.png chartest.png charresult.png
# The list: default-bf's item (top left) owned, with its detail button.
expect_shows charselect.png "default-bf's icon" 70 170 210 310 0.3 0.75 1.0 0.3
# The popup: default-bf's row of song1 with its green play button, the
# song's two faces where the characters go (the first its hero's, no blank
# white square), and the name the player knows the character by.
expect_shows chardetail.png "song1's play button" 415 460 525 540 0.2 0.55 0.3 0.8
expect_shows chardetail.png "no blank first icon" 36 470 100 530 1 1 1 0 0.3
expect_shows chardetail.png "the hero's face as the first icon" 36 470 100 530 0.3 0.75 1.0 0.3
grep -qx "\[info\] input script: text Canvas/CharacterDetail/Panel/Name: Hero" "$out/stderr" ||
  fail "the popup does not name default-bf as the player knows it"
# The result's "Secret of Song One" card (the first row's middle one) shows the face
# of the singer its song names in its top right corner, not a blank square.
expect_shows charresult.png "no blank square on the secret's card" 335 336 352 353 1 1 1 0 0.01
expect_shows charresult.png "the first singer's face on it" 335 336 352 353 0.95 0.55 0.3 0.2
# The stage's player (right of the lanes' centre) wears default-bf's deep
# blue, not the stage's own light blue.
expect_shows chartest.png "default-bf's look on the player" 340 320 358 415 0.1 0.3 0.85 0.8
expect_shows chartest.png "no stage hero" 0 190 539 640 0.35 0.65 1.0 0 0.005
