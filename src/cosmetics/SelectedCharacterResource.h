#pragma once
// SelectedCharacterResource: the process-lived selection of the hero,
// companion and opponent characters, created by the first Instance() and
// kept across scene changes. The selection itself belongs to the cosmetics
// screens, which do not exist yet; until then the object only has to exist,
// and Init() through Instance() makes sure that it does.
//
// The collections of the three roles load when Instance() creates the
// object, from kHeroesPath, kCompanionsPath and kOpponentsPath; a role whose
// collection does not load stays none, and readers test for that.
#include <memory>

#include "app/Singleton.h"
#include "cosmetics/CharacterResourceCollection.h"
#include "cosmetics/PrefixedCharacterResource.h"

class SelectedCharacterResource : public Singleton<SelectedCharacterResource> {
  ENGINE_COMPONENT(SelectedCharacterResource)

 public:
  void Init() {}

  // The selected characters of each role; none until the screens choose.
  std::shared_ptr<PrefixedCharacterResource> Hero;
  std::shared_ptr<PrefixedCharacterResource> Companion;
  std::shared_ptr<PrefixedCharacterResource> Opponent;

  static constexpr const char* kHeroesPath = "characters/collections/heroes";
  static constexpr const char* kCompanionsPath = "characters/collections/companions";
  static constexpr const char* kOpponentsPath = "characters/collections/opponents";

  std::shared_ptr<CharacterResourceCollection> heroes;
  std::shared_ptr<CharacterResourceCollection> companions;
  std::shared_ptr<CharacterResourceCollection> opponents;

 protected:
  void OnInstanceCreated() override;
};
