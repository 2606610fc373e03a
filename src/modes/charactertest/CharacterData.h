#pragma once
// CharacterData: one character of the character-test configuration: its id
// (the key part of its ownership and song unlocks), its list icon and the
// ids of the songs it can play, first song first.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

struct CharacterData {
  std::string characterID;
  std::shared_ptr<engine::Sprite> characterIcon;
  std::vector<std::string> songIds;
};
