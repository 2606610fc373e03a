/*
 * Loads a custom-object list by giving LoadJsonList a callback that loads one entry's item and
 * appends it to the collection being made. If LoadJsonList reports failure, that collection is
 * dropped and null is returned.
 */
#include "cosmetics/CustomObjectCollection.h"

#include "engine/assets/DataResources.h"
#include "engine/log/Log.h"
#include "util/JsonListLoader.h"

namespace engine {

std::shared_ptr<CustomObjectCollection> ResourceLoader<CustomObjectCollection>::Load(const std::string& path) {
  auto made = std::make_shared<CustomObjectCollection>();
  auto readItem = [&](const nlohmann::json& entry) {
    // An entry that is not a string becomes an empty path and is skipped with the same warning as
    // an item that fails to load.
    const std::string itemPath = entry.is_string() ? entry.get<std::string>() : std::string();
    auto item = itemPath.empty() ? nullptr : Resources::Load<CustomObjectResource>(itemPath);
    if (!item) {
      Log::Warning("CustomObjectCollection " + path + ": item '" + itemPath + "' does not load");
      return;
    }
    made->collection.push_back(std::move(item));
  };
  return LoadJsonList(path, "CustomObjectCollection", "collection", readItem) ? made : nullptr;
}

}  // namespace engine
