#pragma once
// CustomObjectResource: a cosmetic that the game shows as a ready-made UI
// object (a health-bar skin) instead of a stage character. It is a
// CharacterResource whose load never takes the cloud route, even with
// `cloudAssetUrl` set, and asks for a plain object, not a Character:
//   1. the asset pack `id` filtered by `assetBundleFilePath` (fails at once
//      when either is empty or asset delivery is off);
//   2. the template `prefabFolder` + "/" + `id` (an unsafe id names no path
//      and fails as a missing template).
// Every call builds a new chain and loads the template again; the caller
// copies the template it gets. Both sources failing ends in
// "LOAD OBJECT FAILED" and the LoadYieldMarker (callback form: onFailed
// once).
//
// An item is a data asset in content/, "healthbars/items/" + id for the
// health bars:
//   {"id": "bar-red", "iconSprite": "cosmetics/icons/bar-red",
//    "prefabFolder": "healthbars", "canUnlockByAds": true}
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "cosmetics/CharacterResource.h"
#include "engine/scene/Resources.h"

namespace engine {
class GameObject;
}

class CustomObjectResource : public CharacterResource {
 public:
  static constexpr std::string_view kHealthBarItemFolder = "healthbars/items/";

  engine::Routine Load(engine::Component* boundedObject) override;
  virtual void Load(engine::Component* boundedObject, std::function<void(engine::GameObject*)> onSuccess,
                    std::function<void()> onFailed);

  static std::shared_ptr<CustomObjectResource> Create(std::string id, std::shared_ptr<engine::Sprite> icon,
                                                      std::string prefabFolder);
  // The health-bar item of a stored id, or none (also for an unsafe id).
  static std::shared_ptr<CustomObjectResource> LoadHealthBarItem(const std::string& id);
};

namespace engine {
template <>
struct ResourceLoader<CustomObjectResource> {
  static std::shared_ptr<CustomObjectResource> Load(const std::string& path);
};
}  // namespace engine
