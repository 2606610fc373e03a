#include "cosmetics/CustomObjectCollection.h"

#include "engine/assets/DataResources.h"
#include "engine/log/Log.h"

namespace engine {

std::shared_ptr<CustomObjectCollection> ResourceLoader<CustomObjectCollection>::Load(const std::string& path) {
  const auto asset = Resources::Load<JsonAsset>(path);
  if (!asset) return nullptr;
  const nlohmann::json& json = asset->json();
  if (!json.is_object() || !json.contains("collection") || !json["collection"].is_array()) {
    Log::Warning("CustomObjectCollection " + path + ": no \"collection\" list");
    return nullptr;
  }
  auto made = std::make_shared<CustomObjectCollection>();
  for (const nlohmann::json& entry : json["collection"]) {
    const std::string itemPath = entry.is_string() ? entry.get<std::string>() : std::string();
    auto item = itemPath.empty() ? nullptr : Resources::Load<CustomObjectResource>(itemPath);
    if (!item) {
      Log::Warning("CustomObjectCollection " + path + ": item '" + itemPath + "' does not load");
      continue;
    }
    made->collection.push_back(std::move(item));
  }
  return made;
}

}  // namespace engine
