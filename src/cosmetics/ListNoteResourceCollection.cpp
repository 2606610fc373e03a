/*
 * Reads the list of note themes from a JSON data asset. Load asks engine::Resources for the fixed
 * path, and the ResourceLoader specialisation passes each list entry to `readTheme`, which appends
 * a theme in file order.
 */
#include "cosmetics/ListNoteResourceCollection.h"

#include "engine/assets/DataResources.h"
#include "engine/log/Log.h"
#include "engine/render/ImageResources.h"
#include "util/JsonListLoader.h"

std::shared_ptr<ListNoteResourceCollection> ListNoteResourceCollection::Load() {
  return engine::Resources::Load<ListNoteResourceCollection>(std::string(kFolder) + kName);
}

namespace engine {

std::shared_ptr<ListNoteResourceCollection> ResourceLoader<ListNoteResourceCollection>::Load(const std::string& path) {
  auto collection = std::make_shared<ListNoteResourceCollection>();
  auto readTheme = [&](const nlohmann::json& entry) {
    // The order of tests matters: indexing a const JSON object by a missing key is undefined, so
    // `contains` has to come first.
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
      Log::Warning("ListNoteResourceCollection " + path + ": a note theme without an id is left out");
      return;
    }
    NoteThemeDataResource theme;
    theme.id = entry["id"].get<std::string>();
    // Optional keys that are absent or of the wrong type keep the theme's defaults, and the theme
    // is still added.
    if (entry.contains("canUnlockByAds") && entry["canUnlockByAds"].is_boolean())
      theme.canUnlockByAds = entry["canUnlockByAds"].get<bool>();
    if (entry.contains("icon") && entry["icon"].is_string())
      theme.iconSprite = Resources::Load<Sprite>(entry["icon"].get<std::string>());
    collection->listNotesThemeData.push_back(std::move(theme));
  };
  // Skipped entries do not fail the load; null is returned only when LoadJsonList reports failure.
  return LoadJsonList(path, "ListNoteResourceCollection", "listNotesThemeData", readTheme) ? collection : nullptr;
}

}  // namespace engine
