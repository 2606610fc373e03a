#!/usr/bin/env bash
# A song played on a downloaded chart (the data folder's song1.json, which
# comes before the built-in one) whose values lie out of their ranges, to
# its end, headless: the chart's repairs are logged once each as warnings
# and the game neither overflows nor hangs (the sanitize build runs it too).
#   game_bounded_chart_run.sh <game> <scripts folder> character|skipstone|speed
# character: the first-generation character test from the start-up loader
#   (bounded-character-test.txt), on a chart whose second note has the key
#   -2147483648 (sung at key 0) and whose last note in the file is 1e30 s
#   long (dropped: the song ends 1 s after the note before it), every note
#   sung;
# skipstone: "SkipstoneGame", "num_note" 2147483647 and "speed_offset" 1e38;
# speed: free play bot-played on a section chart of speed -3.
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
which="$3"

expect_warning() {
  [ "$(grep -c -x -F "[warning] $1" "$out/stderr")" -eq 1 ] || fail "expected the warning '$1' once"
}
expect_result() {
  grep -q "^scene: GameResult " "$out/stdout" || fail "the song did not play to its result"
}

case "$which" in
  character)
    cat >"$out/data/song1.json" <<'CHART'
{"bpm": 120, "num_note": 4, "track_1": [{"notes": [
  [{"note_id": 0, "start_time": 2, "mustHitSection": true, "midi": 60}],
  [{"note_id": 1, "start_time": 2.5, "mustHitSection": true, "midi": -2147483648}],
  [{"note_id": 2, "start_time": 3.5, "mustHitSection": true, "midi": 64}],
  [{"note_id": 3, "start_time": 4, "length": 1e30, "mustHitSection": true, "midi": 62}]]}]}
CHART
    script_run 90 bounded-character-test.txt
    expect_warning "Chart midi -2147483648 replaced by 0"
    expect_warning "Chart length 1e+30 out of range: note dropped"
    expect_warning "Chart num_note 4 differs from the 3 notes present"
    expect_result
    result="$(grep "^result: " "$out/stdout")"
    [[ "$result" == "result: VICTORY "*" Misses:0 "* ]] || fail "not a won game without a miss: $result"
    rated=0
    for rating in Perfect Good Cool Bad; do rated=$((rated + $(sed -n "s/.*$rating:\([0-9]*\).*/\1/p" <<<"$result"))); done
    [ "$rated" -eq 3 ] || fail "$rated of the chart's 3 notes in range were sung: $result"
    ;;
  skipstone)
    cat >"$out/data/song1.json" <<'CHART'
{"bpm": 120, "num_note": 2147483647, "speed_offset": 1e38, "track_1": [{"notes": [
  [{"note_id": 1, "start_time": 2, "mustHitSection": true}],
  [{"note_id": 2, "start_time": 3, "mustHitSection": true}],
  [{"note_id": 1, "start_time": 3.5, "mustHitSection": false}],
  [{"note_id": 3, "start_time": 4, "mustHitSection": true}]]}]}
CHART
    (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene SkipstoneGame --song song1 --seconds 40 \
      --data-dir "$out/data" >"$out/stdout" 2>"$out/stderr")
    check_run $?
    expect_warning "Chart num_note 2147483647 replaced by 4"
    expect_warning "Chart speed_offset 1e+38 replaced by 0"
    grep -q "Skipstone platform 2 lane [0-4] time 2 " "$out/stderr" || fail "no platform for the note at 2 s"
    expect_result
    ;;
  speed)
    cat >"$out/data/song1.json" <<'CHART'
{"song": {"bpm": 120, "speed": -3, "notes": [
  {"mustHitSection": true, "sectionNotes": [[2000, 0, 0], [2500, 1, 0], [3000, 2, 0], [3500, 3, 0]]}]}}
CHART
    (cd "$out" && SDL_AUDIODRIVER=dummy "$game" --headless --scene Game --song song1 --bot-play --seconds 40 \
      --data-dir "$out/data" >"$out/stdout" 2>"$out/stderr")
    check_run $?
    expect_warning "Chart speed -3 replaced by 1"
    expect_result
    ;;
  *) fail "usage: game_bounded_chart_run.sh <game> <scripts folder> character|skipstone|speed" ;;
esac
echo "bounded chart $which ok"
