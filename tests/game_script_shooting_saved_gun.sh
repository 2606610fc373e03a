#!/usr/bin/env bash
# The shooting mode with a saved gun that is not there: "current_gun_id"
# stored as "gun-9", then "ShottingGame" on song1 played by the shooting
# part of shooting-play.txt (from its "scene ShottingGame" to the finger's
# lift) until the game's result. The game plays with the default gun
# ("gun-1", the first of content/guns/GunsConfig.json), says so in one
# warning naming the saved id, hits the notes and leaves the saved value
# as it was.
#   game_script_shooting_saved_gun.sh <game> <scripts folder>
set -u
source "$(dirname "$0")/script_checks.sh"
script_setup "$1" "$2"

seed_store current_gun_id string gun-9
{
  echo "# The shooting part of shooting-play.txt, then the game's result."
  sed -n '/^scene ShottingGame$/,/^up$/p' "$scripts/shooting-play.txt"
  echo "wait-log Game result:"
  echo "quit"
} >"$out/saved-gun.txt"
grep -q "^up$" "$out/saved-gun.txt" || fail "no shooting part in shooting-play.txt"
shipped_scripts="$scripts"
scripts="$out"
script_run 40 saved-gun.txt --scene ShottingGame --song song1
scripts="$shipped_scripts"

result="$(grep -o "Game result: WIN perfect [0-9]* good [0-9]* cool [0-9]* bad [0-9]*" "$out/stderr")" ||
  fail "no won game in the log"
hits="$(awk '{print $5 + $7 + $9 + $11}' <<<"$result")"
[ "$hits" -ge 10 ] || fail "$hits of song1's 12 player notes hit, expected 10 or more"
warning='ShottingGame: saved gun "gun-9" is not an owned gun; using gun-1'
[ "$(grep -c "^\[warning\] $warning$" "$out/stderr")" -eq 1 ] || fail "expected one warning: $warning"
[ "$(grep -c "is not an owned gun" "$out/stderr")" -eq 1 ] || fail "expected the warning once"
expect_stored current_gun_id=gun-9

echo "script shooting saved gun ok ($result)"
