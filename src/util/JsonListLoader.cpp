/*
 * Checks the shape of a loaded JSON asset, then passes on its list's entries; an empty list still
 * returns true.
 */
#include "util/JsonListLoader.h"

#include "engine/assets/DataResources.h"
#include "engine/log/Log.h"

bool LoadJsonList(const std::string& path, std::string_view typeName, const char* member,
                  const std::function<void(const nlohmann::json& entry)>& eachEntry) {
  const auto asset = engine::Resources::Load<engine::JsonAsset>(path);
  if (!asset) return false;
  const nlohmann::json& json = asset->json();
  // The order matters: a const lookup of an absent member is undefined, so contains comes first.
  if (!json.is_object() || !json.contains(member) || !json[member].is_array()) {
    engine::Log::Warning(std::string(typeName) + " " + path + ": no \"" + member + "\" list");
    return false;
  }
  for (const nlohmann::json& entry : json[member]) eachEntry(entry);
  return true;
}
