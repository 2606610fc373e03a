#pragma once
// RatingPopupTemplate: the built-in full layout of the hit-rating popup,
// for the game's default template and the built-in stages' own anchors:
// under `root` an inactive "Container" with the rating group (four rating
// images, one per rating, hidden), the combo group (four digit places of
// which the first three are listed; the popup takes the fourth itself
// before its first frame) and the main text on a small world canvas; ten
// digit images; the compact layout's colours set to the ratings' colours.
#include "engine/core/GameObject.h"

class TextScoreBonusEffect;

class RatingPopupTemplate {
 public:
  RatingPopupTemplate() = delete;

  // The popup component of `root` (added when missing), dressed.
  static TextScoreBonusEffect* Dress(engine::GameObject& root);
};
