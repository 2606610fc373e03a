#include "cosmetics/CharacterVoiceButton.h"

#include <utility>

#include "engine/core/CloneMap.h"

void CharacterVoiceButton::Enable(std::shared_ptr<CharacterResource> item) {
  resource = std::move(item);
  const bool on = resource && resource->IsVoiceEnabled();
  if (engine::GameObject* mark = enabledMark.get()) mark->SetActive(on);
  if (engine::GameObject* mark = disabledMark.get()) mark->SetActive(!on);
}

void CharacterVoiceButton::RemapReferences(const engine::CloneMap& map) {
  map.Remap(enabledMark);
  map.Remap(disabledMark);
}
