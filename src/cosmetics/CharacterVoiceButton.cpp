/*
 * Keeps two marks in step with a skin's voice switch. OnTogged changes the switch on the skin and
 * then goes back through Enable, so the marks are set from the skin's state and not from a copy
 * kept here.
 */
#include "cosmetics/CharacterVoiceButton.h"

#include <utility>

#include "engine/core/CloneMap.h"

void CharacterVoiceButton::Enable(std::shared_ptr<CharacterResource> item) {
  voiceResource = std::move(item);
  // No skin counts as off, so the gDisable mark shows.
  const bool on = voiceResource && voiceResource->IsVoiceEnabled();
  if (engine::GameObject* mark = gEnable.get()) mark->SetActive(on);
  if (engine::GameObject* mark = gDisable.get()) mark->SetActive(!on);
}

void CharacterVoiceButton::OnTogged() {
  if (!voiceResource) return;
  voiceResource->SetVoiceEnabled(!voiceResource->IsVoiceEnabled());
  Enable(voiceResource);
}

void CharacterVoiceButton::RemapReferences(const engine::CloneMap& map) {
  map.Remap(gEnable);
  map.Remap(gDisable);
}
