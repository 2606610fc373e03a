#include "cosmetics/CharacterResource.h"

#include "cosmetics/PrefixedCharacterResource.h"

std::shared_ptr<engine::Sprite> CharacterResource::Icon() const {
  if (iconSprite) return iconSprite;
  if (const engine::SpriteRenderer* renderer = iconRenderer.get()) return renderer->sprite;
  return nullptr;
}

bool CharacterResource::IsVoiceEnabled() const { return PrefixedCharacterResource("", id).IsVoiceEnabled(); }
