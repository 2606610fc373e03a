#pragma once
// CharacterVoiceButton: the voice toggle beside a character preview. Enable
// remembers the previewed item and shows `enabledMark` when the item's
// voice switch is on, `disabledMark` when it is off (either may be unset).
#include <memory>

#include "cosmetics/CharacterResource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CharacterVoiceButton : public engine::Component {
  ENGINE_COMPONENT(CharacterVoiceButton)

 public:
  engine::Ref<engine::GameObject> enabledMark;
  engine::Ref<engine::GameObject> disabledMark;
  std::shared_ptr<CharacterResource> resource;

  void Enable(std::shared_ptr<CharacterResource> item);

  void RemapReferences(const engine::CloneMap& map) override;
};
