/*
 * Turns character assets, and the lists that name them, into shared objects. The collection loader
 * walks the listed paths and gives them to LoadCharacterResource, which returns the object still
 * held for a path or reads its JSON and passes that to ResourceFromJson. The map of weak pointers
 * behind this does not keep a character alive; its holders, such as the collections, do.
 */
#include "cosmetics/CharacterResourceCollection.h"

#include <map>

#include "engine/assets/DataResources.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/ImageResources.h"

namespace {

// The character assets loaded so far, by path; an entry lapses when its
// last holder lets go, and each world starts with none.
std::map<std::string, std::weak_ptr<CharacterResource>>& LoadedResources() {
  // Built on the first call, so code that runs during static initialisation can use the map
  // whatever the order of the source files.
  static std::map<std::string, std::weak_ptr<CharacterResource>> loaded;
  return loaded;
}

// The constant exists for its initialiser, which registers the reset once, before the program uses
// this code.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { LoadedResources().clear(); });
  return true;
}();

// A missing key and a value of another type both read as empty, so get<std::string>() is not
// reached on a number or null, where it would throw.
std::string StringField(const nlohmann::json& json, const char* key) {
  auto found = json.find(key);
  return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<CharacterResource> CharacterResourceCollection::ResourceFromJson(const nlohmann::json& json) {
  // The order of the tests matters: on a const JSON value, [] with a missing key is undefined, so
  // contains comes first.
  if (!json.is_object() || !json.contains("id") || !json["id"].is_string()) return nullptr;
  auto resource = std::make_shared<CharacterResource>();
  resource->id = json["id"].get<std::string>();
  if (json.contains("canUnlockByAds") && json["canUnlockByAds"].is_boolean())
    resource->canUnlockByAds = json["canUnlockByAds"].get<bool>();
  std::string icon = StringField(json, "iconSprite");
  // An "iconSprite" that is empty or not a string falls back to "icon" just as a missing one does.
  if (icon.empty()) icon = StringField(json, "icon");
  if (!icon.empty()) resource->iconSprite = engine::Resources::Load<engine::Sprite>(icon);
  resource->assetBundleFilePath = StringField(json, "assetBundleFilePath");
  resource->cloudAssetUrl = StringField(json, "cloudAssetUrl");
  // An absent or empty folder leaves the default that CharacterResource itself sets.
  if (std::string folder = StringField(json, "prefabFolder"); !folder.empty()) resource->prefabFolder = folder;
  return resource;
}

std::shared_ptr<CharacterResource> CharacterResourceCollection::LoadCharacterResource(const std::string& path) {
  auto& loaded = LoadedResources();
  // The [] adds an empty entry for a new path. Its lock gives null, as does that of a lapsed
  // entry, so both go on to load.
  if (auto held = loaded[path].lock()) return held;
  const auto asset = engine::Resources::Load<engine::JsonAsset>(path);
  auto resource = asset ? ResourceFromJson(asset->json()) : nullptr;
  // A failed load erases the entry that the lookup above put in, so bad paths do not pile up in
  // the map.
  if (resource) loaded[path] = resource;
  else loaded.erase(path);
  return resource;
}

namespace engine {

std::shared_ptr<CharacterResourceCollection> ResourceLoader<CharacterResourceCollection>::Load(const std::string& path) {
  const auto asset = Resources::Load<JsonAsset>(path);
  if (!asset) return nullptr;
  const nlohmann::json& json = asset->json();
  if (!json.is_object() || !json.contains("characterResources") || !json["characterResources"].is_array()) {
    Log::Warning("CharacterResourceCollection " + path + ": no \"characterResources\" list");
    return nullptr;
  }
  auto collection = std::make_shared<CharacterResourceCollection>();
  // "characters/heroes" gives "heroes". Without a slash, npos + 1 wraps to 0 and the whole path is
  // the name.
  collection->name = path.substr(path.find_last_of('/') + 1);
  for (const nlohmann::json& entry : json["characterResources"]) {
    const std::string resourcePath = entry.is_string() ? entry.get<std::string>() : std::string();
    // An entry that is not a string becomes an empty path and is skipped below like a failed load.
    // A path listed twice adds the same object twice.
    auto resource = resourcePath.empty() ? nullptr : CharacterResourceCollection::LoadCharacterResource(resourcePath);
    if (!resource) {
      Log::Warning("CharacterResourceCollection " + path + ": character '" + resourcePath + "' does not load");
      continue;
    }
    collection->characterResources.push_back(std::move(resource));
  }
  return collection;
}

}  // namespace engine
