#pragma once
// ListCharacterController: the character list of the character-test
// selection scene ("CharacterSelect").
//
// Start registers it as `ins` and, when the scene has its GameStatic, owns
// the default characters: GameConstants::UNLOCKCID is split on ","; each id
// with an entry in the configuration is owned with its first song unlocked
// (OwnCharacter); an id without an entry is skipped.
// LoadListCharacter builds one CharacterItemUI per configuration entry,
// copies of `itemTemplate` under `tContent` named after the entry's id,
// once per list object.
//
// Decisions:
// - An entry without songs cannot be owned: OwnCharacter leaves it locked
//   and warns "Character <id> has no song" (the default step and the ad both
//   go through it), so no empty song list is read.
// - Without a configuration (none set and none at kResourcePath) the list
//   stays empty and logs one error.
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "modes/charactertest/CharacterConfig.h"

class CharacterDetailUI;
class CharacterItemUI;

class ListCharacterController : public engine::Component {
  ENGINE_COMPONENT(ListCharacterController)

 public:
  static inline engine::Ref<ListCharacterController> ins;

  std::shared_ptr<CharacterConfig> config;  // loaded from CharacterConfig::kResourcePath when unset
  engine::Ref<engine::GameObject> itemTemplate;  // an inactive CharacterItemUI object
  engine::Ref<engine::Transform> tContent;
  engine::Ref<CharacterDetailUI> characterDetailUI;
  bool isLoaded = false;

  void Awake() override;
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void LoadListCharacter();
  // Owns the character and unlocks its first song for it; false (and the
  // warning) for an entry without songs.
  static bool OwnCharacter(const CharacterData& character);

 private:
  void UnlockDefaultCharacters();
  const CharacterConfig* Config();
};
