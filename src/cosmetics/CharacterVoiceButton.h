#pragma once
// CharacterVoiceButton: the voice toggle beside a character preview. Enable
// remembers the previewed skin and shows `gEnable` when the skin's voice
// switch is on, `gDisable` when it is off (either may be unset); OnTogged
// flips the switch and shows the marks again.
#include <memory>

#include "cosmetics/CharacterResource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CharacterVoiceButton : public engine::Component {
  ENGINE_COMPONENT(CharacterVoiceButton)

 public:
  engine::Ref<engine::GameObject> gEnable;
  engine::Ref<engine::GameObject> gDisable;
  std::shared_ptr<CharacterResource> voiceResource;

  void Enable(std::shared_ptr<CharacterResource> item);
  // Bound to the button; nothing without a skin.
  void OnTogged();

  void RemapReferences(const engine::CloneMap& map) override;
};
