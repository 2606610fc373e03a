#pragma once
// ResourceManager: the three character collections of the game (heroes,
// companions, opponents) with the list of every known skin. The built-in
// one is the data asset "characters/ResourceManager":
//
//   {"allCharacters": ["characters/resources/default-bf", ...],
//    "heroes": "characters/collections/heroes", "companions": ..., "opponents": ...,
//    "assetUrl": ""}
//
// A newer one can be published as a bundle holding one asset
// "resourceManager" of kind kAssetKind, which carries its skins inline and
// names each collection's skins by id:
//
//   {"allCharacters": [{"id": "hero-azure", "cloudAssetUrl": "..."}, ...],
//    "heroes": ["default-bf", "hero-azure"], "companions": [...], "opponents": [...]}
//
// An id that `allCharacters` does not hold stays in its collection as a
// missing (null) entry, so CheckComplete can refuse the manager; a
// collection member that is absent or not a list leaves that collection
// unset. Download fetches the published one from the remote "CHACU"
// address.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "cosmetics/CharacterResourceCollection.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class ResourceManager {
 public:
  static constexpr const char* kPath = "characters/ResourceManager";
  static constexpr const char* kAssetName = "resourceManager";
  static constexpr const char* kAssetKind = "resource-manager";

  CharacterResourceList::Items allCharacters;
  std::shared_ptr<CharacterResourceCollection> heroes;
  std::shared_ptr<CharacterResourceCollection> companions;
  std::shared_ptr<CharacterResourceCollection> opponents;
  std::string assetUrl;

  CharacterResourceList Heroes() const { return heroes->Resources(); }
  CharacterResourceList Companions() const { return companions->Resources(); }
  CharacterResourceList Opponents() const { return opponents->Resources(); }
  const std::shared_ptr<CharacterResourceCollection>& HeroCollections() const { return heroes; }
  const std::shared_ptr<CharacterResourceCollection>& CompanionCollections() const { return companions; }
  const std::shared_ptr<CharacterResourceCollection>& OpponentCollections() const { return opponents; }
  bool HasHeroes() const { return heroes != nullptr; }
  bool HasCompanions() const { return companions != nullptr; }
  bool HasOpponents() const { return opponents != nullptr; }
  const std::string& AssetUrl() const { return assetUrl; }

  // Every hero, then each companion and opponent whose id is not yet in the
  // list (as it grows, so a repeat within one collection is dropped too).
  CharacterResourceList::Items SelectedCharacters() const;
  bool IsAssignedResource(const std::string& characterId) const;
  bool IsExisted(const std::string& characterId) const;
  bool IsBundled(const std::string& characterId) const;
  void AddResource(std::shared_ptr<CharacterResource> resource);
  // Removes one missing entry of allCharacters per element given.
  void RemoveNullResources(const CharacterResourceList::Items& missing);
  void SetHeroes(std::shared_ptr<CharacterResourceCollection> c) { heroes = std::move(c); }
  void SetCompanions(std::shared_ptr<CharacterResourceCollection> c) { companions = std::move(c); }
  void SetOpponents(std::shared_ptr<CharacterResourceCollection> c) { opponents = std::move(c); }
  void ClearAllCharacters() { allCharacters.clear(); }

  // Empty when all three collections are set and hold no missing entry;
  // otherwise why not.
  std::string CheckComplete() const;

  // Yields nothing and ends at once when "CHACU" is empty; otherwise the
  // bundle loader's values for the asset "resourceManager", unchanged.
  static engine::Routine Download(engine::Component* boundedObject);

  // The published form, as the bundle kind decodes it; none when `json` is
  // not an object.
  static std::shared_ptr<ResourceManager> FromPublished(const nlohmann::json& json);
  // The bundle kind; the engine resets kinds per world, so Download
  // registers it before each fetch.
  static void RegisterAssetKind();
};

namespace engine {
template <>
struct ResourceLoader<ResourceManager> {
  static std::shared_ptr<ResourceManager> Load(const std::string& path);
};
}  // namespace engine
