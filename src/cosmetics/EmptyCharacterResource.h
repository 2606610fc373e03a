#pragma once
// EmptyCharacterResource: the resource of a cell that was filled without
// one: no id, no icon, no bundle. Default() makes a new one on every call,
// so no caller can change what another one sees.
#include <memory>

#include "cosmetics/CharacterResource.h"

class EmptyCharacterResource : public CharacterResource {
 public:
  static std::shared_ptr<CharacterResource> Default() { return std::make_shared<EmptyCharacterResource>(); }
};
