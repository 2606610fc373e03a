#include "hud/TextScoreBonusEffect.h"

void TextScoreBonusEffect::PlayEffectByState(HitRating rating, const std::string& combo, const std::string& offset,
                                             int order) {
  const int index = static_cast<int>(rating);
  for (int i = 0; i < static_cast<int>(ratingObjects.size()); ++i) {
    if (ratingObjects[i]) ratingObjects[i]->SetActive(i == index);
  }
  if (index < 0 || index >= static_cast<int>(ratingObjects.size())) return;
  if (comboText) comboText->text = combo;
  if (offsetText) offsetText->text = offset;
  sortOrder = order;
}

void TextScoreBonusEffect::RemapReferences(const engine::CloneMap& map) {
  for (auto& object : ratingObjects) map.Remap(object);
  map.Remap(comboText);
  map.Remap(offsetText);
}
