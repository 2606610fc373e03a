#!/usr/bin/env bash
# The first launch of a fresh install, headless, from the start-up loader:
# remote configuration names the tutorial song, the input script presses the
# home screen's play button, and the tutorial game waits at its tap lesson.
# Checked from outside: exit 0, no error line, the scene and play lines, the
# lesson line once, no pause button, what the picture shows.
#   game_script_tutorial.sh <game> <scripts folder> <png_probe>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"
probe="$(readlink -f "$3")"

# The tutorial song on: the first launch plays it.
echo '{"TUTOSID": "tutorial"}' >"$out/data/remote_config.json"
script_run 40 tutorial-first-launch.txt --screenshot "$out/tutorial.png"
grep -q "^scene: Game frames: 2400$" "$out/stdout" || fail "the run did not end in Game at frame 2400"
grep -A1 "^scene: " "$out/stdout" | tail -n 1 | grep -q "^play: state PAUSE_TUTORIAL " ||
  fail "the play line does not say PAUSE_TUTORIAL"
lessons="$(grep -c "Tutorial lesson: tap" "$out/stderr")"
[ "$lessons" -eq 1 ] || fail "the tap lesson started $lessons times"
grep -q "Tutorial lesson: \(opponent-note\|long-note\|wrong-tap\)" "$out/stderr" && fail "a later lesson started"
expect_pictures tutorial.png
# The lesson's hand over the first lane.
expect_shows tutorial.png "the lesson's hand" 15 675 120 770 1 0.859 0.702 0.2
cat "$out/stdout"
echo "script tutorial ok"
