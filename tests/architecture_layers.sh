#!/usr/bin/env bash
# The layer check over copies of the tree, each given one fault: an upward
# include from util/ (by its path from src/ and by a path beside the file),
# one from save/ into the HUD, one from the engine, an allowed upward include
# that is gone, and a map without its table. Each copy must fail and name the
# file, the line, the header and both layers.
#   architecture_layers.sh <layer_check> <tree-root>
set -u
check="$1"
root="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

fresh_copy() {
  rm -rf "$out/tree"
  mkdir -p "$out/tree/tools"
  cp -R "$root/src" "$root/docs" "$out/tree/"
  cp -R "$root/tools/layer_check" "$out/tree/tools/"
}

# run_copy <description> <expected status> <expected line>
run_copy() {
  local status=0
  "$check" "$out/tree" >"$out/stdout" 2>"$out/stderr" || status=$?
  [ "$status" -eq "$2" ] || fail "$1: status $status, expected $2 ($(head -n3 "$out/stdout" "$out/stderr"))"
  cat "$out/stdout" "$out/stderr" | grep -qxF -- "$3" ||
    fail "$1: no line '$3' in: $(cat "$out/stdout" "$out/stderr" | head -n5)"
}

# inject <file under src/> <line>: appends the line, prints its number.
inject() {
  printf '%s\n' "$2" >>"$out/tree/src/$1"
  wc -l <"$out/tree/src/$1" | tr -d ' '
}

fresh_copy
status=0
"$check" "$out/tree" >"$out/stdout" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the unchanged copy fails: $(head -n5 "$out/stdout")"

n="$(inject util/TextUtil.cpp '#include "modes/food/FoodGameController.h"')"
run_copy "util includes a mode" 1 \
  "src/util/TextUtil.cpp:$n includes modes/food/FoodGameController.h: util (base) is below modes (modes)"

fresh_copy
n="$(inject util/TextUtil.cpp '#include "../modes/food/FoodGameController.h"')"
run_copy "util includes a mode beside it" 1 \
  "src/util/TextUtil.cpp:$n includes modes/food/FoodGameController.h: util (base) is below modes (modes)"

fresh_copy
n="$(inject save/SettingController.cpp '  #  include "hud/HealthBar.h"  // spaced')"
run_copy "save includes the HUD" 1 \
  "src/save/SettingController.cpp:$n includes hud/HealthBar.h: save (storage and sound) is below hud (the game)"

fresh_copy
n="$(inject engine/core/Event.h '#include "app/GameMode.h"')"
run_copy "the engine includes the game" 1 \
  "src/engine/core/Event.h:$n includes app/GameMode.h: engine (engine) is below app (base)"

fresh_copy
sed -i '\|"modes/shooting/GunController.h"|d' "$out/tree/src/cosmetics/GunsConfig.h"
entry="$(grep -n '^src/cosmetics/GunsConfig.h -> modes/shooting/$' "$out/tree/tools/layer_check/upward_includes.txt" | cut -d: -f1)"
run_copy "a listed include is gone" 1 \
  "tools/layer_check/upward_includes.txt:$entry: allowed upward include no longer present: src/cosmetics/GunsConfig.h -> modes/shooting/"

fresh_copy
sed -i 's/^## Layers$/## Strata/' "$out/tree/docs/architecture.md"
run_copy "the map has no table" 2 'layer_check: docs/architecture.md: no "Layers" table naming src/ folders'

[ "$failures" -eq 0 ] || exit 1
echo "layer check refusals ok"
