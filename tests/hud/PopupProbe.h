#pragma once
// Reading a rating popup as a player sees it: which digit places show which
// digit, whether its layout is up, and the order its rating draws at.
#include <algorithm>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "hud/TextScoreBonusEffect.h"

namespace hud_test {

// The shown places left to right, '-' for a hidden one (and '?' for an
// image that is not one of the ten digits).
inline std::string ShownDigits(const TextScoreBonusEffect& popup) {
  std::string shown;
  for (const auto& place : popup.numSprites) {
    if (!place || !place->gameObject()->activeSelf()) {
      shown += '-';
      continue;
    }
    const auto& images = popup.numSpritesSource;
    const auto found = std::find(images.begin(), images.end(), place->sprite);
    shown += found == images.end() ? '?' : static_cast<char>('0' + (found - images.begin()));
  }
  return shown;
}

inline bool IsShowing(const TextScoreBonusEffect& popup) { return popup.container && popup.container->activeSelf(); }

// The sorting order of the rating image of the last play; -1 before any.
inline int RatingOrder(const TextScoreBonusEffect& popup) {
  const engine::GameObject* rating = popup.shownRating();
  const auto* sprite = rating ? rating->GetComponent<engine::SpriteRenderer>() : nullptr;
  return sprite ? sprite->sortingOrder : -1;
}

}  // namespace hud_test
