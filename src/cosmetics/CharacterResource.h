#pragma once
// CharacterResource: one selectable cosmetic item of a selection list: its
// icon, its id and the asset bundle it may have been loaded from. The
// collections that fill the cosmetic lists derive from it; this form holds
// no bundle, so UnloadBundle has nothing to release.
//
// The player's voice switch of the item is the one of PrefixedCharacterResource
// ("CharacterVoice" + id, on unless stored as 0 or below).
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

class CharacterResource {
 public:
  CharacterResource() = default;
  CharacterResource(std::string itemId, std::shared_ptr<engine::Sprite> icon)
      : Icon(std::move(icon)), id(std::move(itemId)) {}
  virtual ~CharacterResource() = default;

  std::shared_ptr<engine::Sprite> Icon;
  std::string id;

  // Unloads the item's asset bundle with the objects loaded from it, when
  // it holds one; nothing otherwise.
  virtual void UnloadBundle() {}
  virtual bool IsVoiceEnabled() const;
};
