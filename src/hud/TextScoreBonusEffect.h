#pragma once
// TextScoreBonusEffect: a rating popup (one object per rating, a combo text
// and a timing text). The stage's instance is the anchor every popup is
// placed at; the pooled copies are the popups themselves.
//
// PlayEffectByState shows the object of the rating (and hides the others)
// and the two texts, at the given sort order (also given to the rating
// object's sprite renderer); any other value shows nothing. A shown popup
// hides again after kShowSeconds of game time and, when a pool made it,
// goes back to that pool by itself: showing one starts no tween or routine.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "hud/HitRating.h"
#include "ui/PoolItemMonoBehaviour.h"

class TextScoreBonusEffect : public PoolItemMonoBehaviour {
  ENGINE_COMPONENT(TextScoreBonusEffect)

 public:
  static constexpr float kShowSeconds = 1.0f;

  std::array<engine::Ref<engine::GameObject>, 4> ratingObjects;  // by HitRating
  engine::Ref<engine::Text> comboText;
  engine::Ref<engine::Text> offsetText;
  int sortOrder = 0;

  void PlayEffectByState(HitRating rating, const std::string& combo, const std::string& offset, int order);
  bool isShowing() const { return showingFor_ > 0; }

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ShowTexts(bool shown);

  float showingFor_ = 0;
};
