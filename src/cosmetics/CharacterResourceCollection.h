#pragma once
// CharacterResourceCollection: the characters of one role (heroes,
// companions or opponents), a data asset in content/ that lists its
// resources by path:
//
//   {"characterResources": ["characters/resources/default-bf", ...]}
//
// Each path is one CharacterResource asset (LoadCharacterResource), and one
// path gives one shared object for as long as anything holds it, so every
// collection and selection that names it sees the same item. A path that
// does not load is left out with a warning naming it; a collection file
// that is missing or not such an object loads as none.
#include <memory>
#include <string>
#include <vector>

#include "cosmetics/CharacterResourceList.h"
#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"

class CharacterResourceCollection {
 public:
  // The asset's name, its key for lookups by name ("heroes"): the last
  // component of its path.
  std::string name;
  CharacterResourceList::Items characterResources;

  // A new view over the collection's own list on every read.
  CharacterResourceList Resources() { return CharacterResourceList(characterResources); }

  // One character asset:
  //   {"id": "hero-azure", "canUnlockByAds": true, "iconSprite": "cosmetics/icons/hero-azure",
  //    "assetBundleFilePath": "", "cloudAssetUrl": "", "prefabFolder": "chars"}
  // with its icon sprite loaded by path ("iconSprite", or the older "icon";
  // every member but the id may be absent). None for a missing file or one
  // without an id.
  static std::shared_ptr<CharacterResource> LoadCharacterResource(const std::string& path);
  // The same record already read (a downloaded manager carries them inline).
  static std::shared_ptr<CharacterResource> ResourceFromJson(const nlohmann::json& json);
};

namespace engine {
template <>
struct ResourceLoader<CharacterResourceCollection> {
  static std::shared_ptr<CharacterResourceCollection> Load(const std::string& path);
};
}  // namespace engine
