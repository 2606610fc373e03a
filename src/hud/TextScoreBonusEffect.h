#pragma once
// TextScoreBonusEffect: a rating popup (one text object per rating, a combo
// text and a timing text). The stage's instance is the anchor every popup
// is placed at; the pooled copies are the popups themselves.
// PlayEffectByState shows the object of the rating (and hides the others)
// with the two texts at the given sort order; any other value shows none.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "hud/HitRating.h"

class TextScoreBonusEffect : public engine::Component {
  ENGINE_COMPONENT(TextScoreBonusEffect)

 public:
  std::array<engine::Ref<engine::GameObject>, 4> ratingObjects;  // by HitRating
  engine::Ref<engine::Text> comboText;
  engine::Ref<engine::Text> offsetText;
  int sortOrder = 0;

  void PlayEffectByState(HitRating rating, const std::string& combo, const std::string& offset, int order);

  void RemapReferences(const engine::CloneMap& map) override;
};
