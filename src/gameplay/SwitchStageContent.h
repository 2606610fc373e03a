#pragma once
// SwitchStageContent: the built-in stage that changes its scenery during
// "song1" on hard and hell, and its three sub-stages.
//
// AddSubStageLoader gives a stage its AllModLoader over "switch-a" (from the
// start), "switch-b" (after 3.5 s) and "switch-c" (after 7.5 s), with a
// pool of 5. The sub-stages each carry a MapData and a backdrop of their own
// colour under their cast:
// - "switch-a": a hero, an opponent and a rating anchor;
// - "switch-b": a hero, an opponent and a rating anchor;
// - "switch-c": a hero only: the base stage's own opponent and rating
//   anchor stand in while it is shown.
// RegisterSubStages registers them as "maps/switch-a" .. "maps/switch-c".
#include "catalogue/TimingMap.h"

class MapData;

namespace SwitchStageContent {

inline constexpr int kPoolSize = 5;

void AddSubStageLoader(MapData& stage);
void RegisterSubStages();

}  // namespace SwitchStageContent
