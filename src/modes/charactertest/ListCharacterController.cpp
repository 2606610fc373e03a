/*
 * Fills the character list from a configuration and stores the characters a player owns from the
 * start. Awake secures the configuration that Start and LoadListCharacter read, so it has to run
 * before both. Ownership goes through OwnCharacter, which writes to the saved player data.
 */
#include "modes/charactertest/ListCharacterController.h"

#include <string>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "modes/charactertest/CharacterDetailUI.h"
#include "save/PlayerDataPrefs.h"
#include "select/CharacterItemUI.h"

void ListCharacterController::Awake() {
  if (!config) config = engine::Resources::Load<CharacterConfig>(std::string(CharacterConfig::kResourcePath));
  if (!config) engine::Log::Error("ListCharacterController: no character configuration");
}

void ListCharacterController::Start() {
  ins = engine::Ref<ListCharacterController>(this);
  if (GameStatic::ins) UnlockDefaultCharacters();
}

const CharacterConfig* ListCharacterController::Config() { return config.get(); }

bool ListCharacterController::OwnCharacter(const CharacterData& character) {
  if (character.songIds.empty()) {
    engine::Log::Warning("Character " + character.characterID + " has no song");
    return false;
  }
  PlayerDataPrefs::SetCharacterOwned(character.characterID, true);
  // Owning alone opens no song, so the first one is unlocked for this character as well.
  PlayerDataPrefs::SetCharacterTestSongUnlocked(character.songIds.front(), character.characterID, 1);
  return true;
}

void ListCharacterController::UnlockDefaultCharacters() {
  const CharacterConfig* characters = Config();
  if (!characters) return;
  std::string_view ids = GameConstants::UNLOCKCID;
  while (!ids.empty()) {
    size_t comma = ids.find(',');
    std::string_view id = ids.substr(0, comma);
    // For "a,b" the first pass takes "a" and leaves "b"; the second finds no comma, takes "b" and
    // empties the view, which ends the loop. Without the npos case, npos + 1 wraps to 0 and "b"
    // would repeat forever.
    ids = comma == std::string_view::npos ? std::string_view{} : ids.substr(comma + 1);
    if (const CharacterData* entry = characters->Find(id)) OwnCharacter(*entry);
  }
}

void ListCharacterController::LoadListCharacter() {
  if (isLoaded) return;
  // Set before the checks below, so a call that finds no configuration or template also counts as
  // the one build.
  isLoaded = true;
  const CharacterConfig* characters = Config();
  engine::GameObject* source = itemTemplate.get();
  if (!characters || !source) return;
  engine::Transform* parent = tContent ? tContent.get() : transform();
  for (size_t i = 0; i < characters->characters.size(); ++i) {
    engine::GameObject* copy = engine::Instantiate(*source, parent);
    copy->set_name(characters->characters[i].characterID);
    // The template is inactive, so each copy has to be switched on.
    copy->SetActive(true);
    if (auto* item = copy->GetComponent<CharacterItemUI>()) {
      item->characterDetailUI = characterDetailUI;
      item->SetInfo(static_cast<int>(i), characters->characters[i]);
    }
  }
}

void ListCharacterController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(itemTemplate);
  map.Remap(tContent);
  map.Remap(characterDetailUI);
}
