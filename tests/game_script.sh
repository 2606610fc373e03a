#!/usr/bin/env bash
# Plays one of the input scripts under tests/scripts/ in the game scene,
# headless on a fresh data folder, and checks the run from outside: exit 0,
# no error in the log, the run report's play line (or, for a run that ends
# on the result scene, its result line) right after the closing
# scene line with the numbers the script must reach, and what its pictures
# show.
#   game_script.sh <game> <scripts folder> play|over|lose|revive|lead_in_pause <png_probe>
#     play: game-play.txt - still PLAYING, perfect >= 8, miss >= 4, score > 0,
#           play.png and miss.png written;
#     over: game-over.txt - GAME_OVER with health 0/30, game-over.png written;
#     lose: game-lose.txt - ends on the result scene with a three-line LOSE
#           (no top-percent line, no coin part) and the replay's boost offer,
#           pause.png, game-over.png, revive.png, result.png and boost.png
#           written;
#     revive: game-revive.txt - ends on the result scene with a VICTORY and
#           the song's coin bonus (+20), revived.png and result-win.png written;
#     lead_in_pause: game-lead-in-pause.txt in bot play - paused before the
#           music starts, still every note PERFECT as without the pause.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
which="$3"
probe="$(readlink -f "$4")"

options=()
case "$which" in
  play) script=game-play.txt; pictures="play.png miss.png"; seconds=40 ;;
  over) script=game-over.txt; pictures="game-over.png"; seconds=40 ;;
  lose) script=game-lose.txt; pictures="pause.png game-over.png revive.png result.png boost.png"; seconds=90 ;;
  revive) script=game-revive.txt; pictures="pause.png game-over.png revived.png result-win.png"; seconds=90 ;;
  lead_in_pause) script=game-lead-in-pause.txt; pictures=""; seconds=40; options=(--bot-play) ;;
  *) echo "usage: game_script.sh <game> <scripts folder> play|over|lose|revive|lead_in_pause <png_probe>"; exit 2 ;;
esac

script_run "$seconds" "$script" --scene Game --song song1 "${options[@]}"
# The play line: right after the closing scene line, its numbers as the
# script must leave them.
check_play() {
  grep -A1 "^scene: " "$out/stdout" | tail -n 1 | grep -q "^play: " || fail "no play line after the scene line"
  play="$(grep "^play: " "$out/stdout")"
  echo "$play"

  # The number after a word of the play line ("score 67" -> 67).
  number() { sed -n "s/.* $1 \(-\{0,1\}[0-9]*\).*/\1/p" <<<"$play"; }
  state="$(sed -n 's/^play: state \([A-Z_]*\) .*/\1/p' <<<"$play")"
  health="$(sed -n 's/.* health \(-\{0,1\}[0-9]*\/[0-9.]*\)$/\1/p' <<<"$play")"
  case "$which" in
    play)
      [ "$state" = PLAYING ] || fail "state $state, expected PLAYING"
      [ "$(number perfect)" -ge 8 ] || fail "perfect $(number perfect), expected at least 8"
      [ "$(number miss)" -ge 4 ] || fail "miss $(number miss), expected at least 4"
      [ "$(number score)" -gt 0 ] || fail "score $(number score), expected above 0"
      ;;
    over)
      [ "$state" = GAME_OVER ] || fail "state $state, expected GAME_OVER"
      [ "$health" = 0/30 ] || fail "health $health, expected 0/30"
      ;;
    lead_in_pause)
      grep -q "^play: state PLAYING score 0 combo 12 perfect 12 good 0 cool 0 bad 0 miss 0 " <<<"$play" ||
        fail "not every note of song1 PERFECT after the pause"
      ;;
  esac
}

# The result line: right after the closing scene line, which names the
# result scene; its caption, its lines and its coin part.
check_result() {
  grep -q "^scene: GameResult frames: " "$out/stdout" || fail "the run did not end on the result scene"
  grep -A1 "^scene: " "$out/stdout" | tail -n 1 | grep -q "^result: " || fail "no result line after the scene line"
  result="$(grep "^result: " "$out/stdout")"
  echo "$result"
  # "result: <caption> | <song> | <score> | <counts>[ | <top>][ | +<coins>]"
  parts="$(awk -F ' [|] ' '{print NF}' <<<"$result")"
  case "$which" in
    lose)
      grep -Eq "^result: LOSE [|] First Singer - Song One - normal [|] Score:[0-9]+ - High score: [0-9]+ [|] Perfect:[0-9]+ - Good:[0-9]+ - Cool:[0-9]+ - Bad:[0-9]+ - Misses:[0-9]+ - Accuracy:[0-9.]+%$" <<<"$result" ||
        fail "expected a LOSE with three lines and no coin part"
      ;;
    revive)
      grep -Eq "^result: VICTORY [|] First Singer - Song One - normal [|] .* [|] [+]20$" <<<"$result" ||
        fail "expected a VICTORY with the coin part +20"
      [ "$parts" -eq 5 ] || fail "$parts parts, expected caption, three lines and the coins"
      ;;
  esac
}

case "$which" in
  play|over|lead_in_pause) check_play ;;
  lose|revive) check_result ;;
esac
expect_pictures $pictures
# What the pictures show: the first hit's rating and the hero's miss pose;
# the pause panel; the game-over caption; the revive offer; the lost
# result's caption and the replay's boost offer; the revived game's full
# health; the won result's buttons.
case "$which" in
  play)
    expect_shows play.png "the PERFECT rating" 185 512 290 535 1 0.851 0.251 0.15
    expect_shows play.png "no miss pose" 305 300 400 460 0.13 0.13 0.8 0 0.01
    expect_shows miss.png "the hero's miss pose" 305 300 400 460 0.13 0.13 0.8 0.07
    ;;
  over)
    expect_shows game-over.png "GAME OVER" 100 155 440 205 1 1 1 0.1
    ;;
  lose|revive)
    expect_shows pause.png "PAUSED" 155 205 385 255 1 1 1 0.1
    expect_shows pause.png "its buttons" 155 385 385 455 0.24 0.24 0.33 0.8
    expect_shows game-over.png "GAME OVER" 100 155 440 205 1 1 1 0.1
    ;;
esac
case "$which" in
  lose)
    # Under the game-over panel every lane square is dimmed alike: no press
    # light shows over it (the last wrong tap was on lane 3, the last
    # released note on lane 0); nor over the revive offer.
    expect_shows game-over.png "lane 0 dimmed" 20 675 110 765 0.149 0.067 0.176 0.8
    expect_shows game-over.png "lane 1 dimmed" 155 675 245 765 0.059 0.149 0.2 0.8
    expect_shows game-over.png "lane 2 dimmed" 290 675 380 765 0.067 0.176 0.086 0.8
    expect_shows game-over.png "lane 3 dimmed" 425 675 515 765 0.2 0.078 0.078 0.8
    expect_shows revive.png "lane 0 dimmed" 20 675 110 765 0.149 0.067 0.176 0.8
    expect_shows revive.png "lane 3 dimmed" 425 675 515 765 0.2 0.078 0.078 0.8
    expect_shows revive.png "CONTINUE?" 130 205 410 255 1 1 1 0.1
    expect_shows revive.png "the free revive" 145 595 395 665 0.24 0.24 0.33 0.8
    expect_shows result.png "LOSE" 200 100 340 143 1 0.075 0 0.03
    # The replay's boost offer: its own opaque box behind its words, where
    # the dimmed "Perfect:0" line would otherwise show through.
    grep -q "input script: active Canvas/GhostTapBoostPopup 1" "$out/stderr" || fail "no ghost boost offer"
    expect_shows boost.png "the result's dimmed lines behind the offer" 30 333 110 352 0.078 0.176 0.224 0 0.01
    expect_shows boost.png "the offer's box" 30 333 110 352 0.16 0.13 0.28 0.9
    expect_shows boost.png "the offer's words" 60 345 480 415 1 1 1 0.05
    ;;
  revive)
    expect_shows revived.png "full health" 40 897 380 923 0.85 0.33 0.33 0.9
    expect_shows result-win.png "the result's buttons" 35 572 505 628 0.24 0.24 0.33 0.7
    ;;
esac
echo "script $which ok"
