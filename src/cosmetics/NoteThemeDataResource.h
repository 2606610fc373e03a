#pragma once
// NoteThemeDataResource: one note theme as the lists and rewards see it:
// its id (the "notes/" + id template), its icon and whether a reward may
// grant it at random.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

struct NoteThemeDataResource {
  std::string id;
  std::shared_ptr<engine::Sprite> iconSprite;
  bool canUnlockByAds = true;
};
