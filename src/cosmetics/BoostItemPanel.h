#pragma once
// BoostItemPanel: the builder of a song list's shortcut row and the
// customisation view it opens in place.
//
//   "BoostItemUI" (BoostItemUI), a row above the list:
//     "Characters" (buttonCharacter: the hero list), "Companions"
//     (OnClickCharacter "GF-"), "Opponents" (OnClickCharacter "OP-"),
//     "Heroes", "HealthBars", "Songs", "Notes", "Maps" (the five list
//     buttons)
//   "CustomisationView" (inactive): a copy of the mode-select screen's view
#include "engine/core/Transform.h"

class BoostItemUI;

namespace BoostItemPanel {

// In the gap between the free-play tab row and the song list's top edge.
inline constexpr float kRowY = 257;
inline constexpr float kRowHeight = 30;

BoostItemUI* Build(engine::Transform* canvas);

}  // namespace BoostItemPanel
