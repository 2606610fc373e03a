#pragma once
// EmptyCharacterResource: the placeholder wherever no skin is found: no id,
// no icon, no bundle. Default() makes a new one on every call, so no caller
// can change what another one sees. Its load yields one LoadYieldMarker.
#include <memory>

#include "cosmetics/CharacterResource.h"

class EmptyCharacterResource : public CharacterResource {
 public:
  static std::shared_ptr<CharacterResource> Default() { return std::make_shared<EmptyCharacterResource>(); }

  engine::Routine Load(engine::Component* boundedObject) override;
};
