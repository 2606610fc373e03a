#pragma once
// MapDataConfigV2: a stage's per-difficulty opponent-damage settings, one
// MapConfig per difficulty in Difficulty order (entry 0 for easy). The list
// may be empty or shorter than four entries.
#include <vector>

#include "app/Difficulty.h"
#include "chart/MapConfig.h"

class MapDataConfigV2 {
 public:
  std::vector<MapConfig> difficultyConfigs;

  // The record of the play state's difficulty (normal without a play
  // state); see GetConfig.
  MapConfig& GetCurrentConfig();

  // The record for `difficulty`: the entry at that index clamped to the
  // list, so a difficulty beyond the list takes the last entry. On hell a
  // record whose enemyDamage is -1 is filled from the tunables "HELLMED",
  // "HELLMEDMH" and "HELLMMINS" (all three fields together).
  //
  // The entry itself is returned, so the hell fill stays in the list: later
  // calls give the filled values without reading the tunables again. With
  // an empty list the result is a fresh record, filled anew on every call;
  // it is owned by this object and overwritten by the next call.
  MapConfig& GetConfig(Difficulty difficulty);

 private:
  MapConfig fresh_;
};
