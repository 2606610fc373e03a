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
#include "engine/scene/Resources.h"

class CharacterResourceCollection {
 public:
  std::vector<std::shared_ptr<CharacterResource>> characterResources;

  // A new view over the characters, in list order.
  CharacterResourceList Resources() const { return CharacterResourceList(characterResources); }

  // One character asset:
  //   {"id": "hero-azure", "canUnlockByAds": true, "icon": "cosmetics/icons/hero-azure"}
  // with its icon sprite loaded by path ("icon" may be absent). None for a
  // missing file or one without an id.
  static std::shared_ptr<CharacterResource> LoadCharacterResource(const std::string& path);
};

namespace engine {
template <>
struct ResourceLoader<CharacterResourceCollection> {
  static std::shared_ptr<CharacterResourceCollection> Load(const std::string& path);
};
}  // namespace engine
