#pragma once
// CharacterResource: one selectable cosmetic item of a selection list: its
// icon, its id and the asset bundle it may have been loaded from. The
// collections that fill the cosmetic lists derive from it; this form holds
// no bundle, so UnloadBundle has nothing to release.
//
// Icon() is the item's own picture when it has one, else the picture of
// the renderer it shows on a stage, else none. `canUnlockByAds` says whether
// a reward may grant the item at random (named grants ignore it).
//
// The player's voice switch of the item is the one of PrefixedCharacterResource
// ("CharacterVoice" + id, on unless stored as 0 or below).
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class CharacterResource {
 public:
  CharacterResource() = default;
  CharacterResource(std::string itemId, std::shared_ptr<engine::Sprite> icon)
      : id(std::move(itemId)), iconSprite(std::move(icon)) {}
  virtual ~CharacterResource() = default;

  std::string id;
  bool canUnlockByAds = true;
  std::shared_ptr<engine::Sprite> iconSprite;
  engine::Ref<engine::SpriteRenderer> iconRenderer;

  std::shared_ptr<engine::Sprite> Icon() const;

  // Unloads the item's asset bundle with the objects loaded from it, when
  // it holds one; nothing otherwise.
  virtual void UnloadBundle() {}
  virtual bool IsVoiceEnabled() const;
};
