#pragma once
// PrefixedCharacterResource: a role's chosen skin, as the selection hands
// it to the game scene: the shared CharacterResource (an
// EmptyCharacterResource when none was found) and the role's default id of
// the profile store. A stage character keeps its wrapper to read the voice
// switch.
//
// Load runs the skin's own load routine (its class decides the route) and
// passes on what it yields, except that a LoadYieldMarker ends the routine
// without being passed on: a consumer sees failure as an end without an
// ObjectLoadResult.
#include <memory>
#include <string>

#include "cosmetics/CharacterResource.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class PrefixedCharacterResource {
 public:
  PrefixedCharacterResource(std::shared_ptr<CharacterResource> resource, std::string roleDefaultId);

  static std::shared_ptr<PrefixedCharacterResource> ForHero(std::shared_ptr<CharacterResource> resource);
  static std::shared_ptr<PrefixedCharacterResource> ForCompanion(std::shared_ptr<CharacterResource> resource);
  static std::shared_ptr<PrefixedCharacterResource> ForOpponent(std::shared_ptr<CharacterResource> resource);

  const std::shared_ptr<CharacterResource> character;
  const std::string defaultId;

  const std::string& id() const { return character->id; }
  engine::Routine Load(engine::Component* boundedObject) const;
  bool IsVoiceEnabled() const { return character->IsVoiceEnabled(); }

  static constexpr const char* kVoiceKeyPrefix = CharacterResource::kVoiceKeyPrefix;

 private:
  static engine::Routine PassOn(std::shared_ptr<CharacterResource> resource, engine::Ref<engine::Component> host);
};
