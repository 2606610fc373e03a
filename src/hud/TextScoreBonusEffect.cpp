#include "hud/TextScoreBonusEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "ui/GameObjectPool.h"

void TextScoreBonusEffect::PlayEffectByState(HitRating rating, const std::string& combo, const std::string& offset,
                                             int order) {
  const int index = static_cast<int>(rating);
  if (index < 0 || index >= static_cast<int>(ratingObjects.size())) return;
  for (int i = 0; i < static_cast<int>(ratingObjects.size()); ++i) {
    if (ratingObjects[i]) ratingObjects[i]->SetActive(i == index);
  }
  if (const auto& shown = ratingObjects[index]) {
    if (auto* sprite = shown->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
  }
  if (comboText) comboText->text = combo;
  if (offsetText) offsetText->text = offset;
  ShowTexts(true);
  sortOrder = order;
  showingFor_ = kShowSeconds;
}

void TextScoreBonusEffect::Update() {
  if (showingFor_ <= 0) return;
  showingFor_ -= engine::Time::deltaTime();
  if (showingFor_ > 0) return;
  for (const auto& object : ratingObjects)
    if (object) object->SetActive(false);
  ShowTexts(false);
  if (pool) pool->PutBack(engine::Ref<engine::GameObject>(gameObject()));
}

void TextScoreBonusEffect::ShowTexts(bool shown) {
  for (engine::Text* text : {comboText.get(), offsetText.get()})
    if (text) text->gameObject()->SetActive(shown);
}

void TextScoreBonusEffect::RemapReferences(const engine::CloneMap& map) {
  for (auto& object : ratingObjects) map.Remap(object);
  map.Remap(comboText);
  map.Remap(offsetText);
}
