/*
 * Builds the stages and test characters as inactive objects under one parent and sorts them into
 * the lists of three checking components. The components are added first and their lists filled
 * afterwards, within the same Build, so the lists are complete by the time the checks start.
 * BuildInactive makes the objects, and ListCharacters and ListOnce collect the characters of a
 * stage without repeats.
 */
#include "devtools/DataCheckScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/CatalogueContent.h"
#include "catalogue/SongData.h"
#include "devtools/CharacterDataUnitTest.h"
#include "devtools/MapDataUnitTest.h"
#include "devtools/SongDataUnitTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"

namespace {

// The template at `path` built under `parent`, inactive before anything of
// it wakes and named as the template; none without one.
engine::GameObject* BuildInactive(const std::string& path, engine::Transform* parent) {
  const auto made = engine::Resources::Load<engine::Template>(path);
  engine::World* world = engine::World::Current();
  if (!made || !world) return nullptr;
  return world->BuildWithHooksHeld([&]() -> engine::GameObject* {
    engine::GameObject* built = made->Build(parent);
    if (!built) return nullptr;
    // Has to happen inside this callback, while the hooks are held; after it returns, the
    // components could already have woken.
    built->SetActive(false);
    // The checks log an object's name, so the template's name shows which content an error belongs
    // to.
    built->set_name(made->name());
    return built;
  });
}

// Ignores an empty slot and an object already listed. A character that is both myPlayer and an
// entry of myPlayers is thus checked once, at the place where it was first met.
void ListOnce(std::vector<engine::Ref<engine::GameObject>>& list, const Character* character) {
  if (!character) return;
  const engine::Ref<engine::GameObject> object(character->gameObject());
  if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

// The stage's characters by role: the player's, the opponent's, the companion's.
void ListCharacters(std::vector<engine::Ref<engine::GameObject>>& list, const MapData& stage) {
  ListOnce(list, stage.myPlayer.get());
  for (const auto& character : stage.myPlayers) ListOnce(list, character.get());
  ListOnce(list, stage.opPlayer.get());
  for (const auto& character : stage.opPlayers) ListOnce(list, character.get());
  ListOnce(list, stage.companionPlayer.get());
  for (const auto& character : stage.companionPlayers) ListOnce(list, character.get());
}

void Build() {
  engine::GameObject* root = engine::GameObject::New(DataCheckScene::kName);
  engine::GameObject* subjects = engine::GameObject::New("Subjects", root->transform());
  auto* characters = root->AddComponent<CharacterDataUnitTest>();
  auto* maps = root->AddComponent<MapDataUnitTest>();
  auto* songs = root->AddComponent<SongDataUnitTest>();

  for (std::string_view path : DataCheckScene::kStagePaths) {
    engine::GameObject* stage = BuildInactive(std::string(path), subjects->transform());
    MapData* map = stage ? stage->GetComponent<MapData>() : nullptr;
    // Reached both when the path built nothing and when the built stage has no MapData; the
    // remaining paths are still tried.
    if (!map) {
      engine::Log::Error("DataCheck: no template " + std::string(path));
      continue;
    }
    maps->listMap.emplace_back(map);
    ListCharacters(characters->listCharacters, *map);
  }
  for (const std::string& path : engine::Template::RegisteredPaths()) {
    // Keeps only paths that begin with the folder, slash included, so "maps/song1" is passed over.
    if (!path.starts_with(DataCheckScene::kCharacterTestFolder)) continue;
    // No search for repeats is needed, as each build makes a new object.
    if (engine::GameObject* character = BuildInactive(path, subjects->transform()))
      characters->listCharacters.emplace_back(character);
  }
  songs->songData = engine::Resources::Load<SongData>(CatalogueContent::kMainCatalogue);
}

}  // namespace

void DataCheckScene::Register() { engine::SceneRegistry::Register(kName, Build); }
