/*
 * Turns a JSON asset into loaded foods: a missing asset or wrong shape gives null, while a bad
 * entry only shortens the list.
 */
#include "modes/food/FoodList.h"

#include <nlohmann/json.hpp>

#include "engine/assets/DataResources.h"
#include "engine/log/Log.h"

namespace engine {

std::shared_ptr<FoodList> ResourceLoader<FoodList>::Load(const std::string& path) {
  auto asset = Resources::Load<JsonAsset>(path);
  if (!asset) return nullptr;
  const nlohmann::json& json = asset->json();
  // A non-object gets end() here, and the next test rejects it by is_object() before the iterator
  // is dereferenced.
  auto entries = json.is_object() ? json.find("list") : json.end();
  if (!json.is_object() || entries == json.end() || !entries->is_array()) {
    Log::Error("FoodList: '" + path + "' has no \"list\" array");
    return nullptr;
  }
  auto foods = std::make_shared<FoodList>();
  for (const nlohmann::json& entry : *entries) {
    // The cap counts foods kept, not entries seen: three bad entries followed by 64 good ones
    // still give 64.
    if (foods->list.size() >= FoodList::kMaxFoods) {
      Log::Warning("FoodList: '" + path + "' names more than " + std::to_string(FoodList::kMaxFoods) +
                   " foods; the rest are left out");
      break;
    }
    auto food = entry.is_string() ? Resources::Load<Food>(entry.get<std::string>()) : nullptr;
    if (!food) {
      Log::Warning("FoodList: '" + path + "': " + entry.dump() + " is no food, left out");
      continue;
    }
    foods->list.push_back(std::move(food));
  }
  return foods;
}

}  // namespace engine
