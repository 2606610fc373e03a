/*
 * Builds a manager from one of two JSON forms and answers questions about its skins. FromPublished
 * reads skins inline and resolves each collection's ids against them, while the ResourceLoader at
 * the end follows asset paths. Download registers the decoder that calls FromPublished, then
 * relays the bundle loader's values. Collections may hold null entries, which the lookups pass
 * over and CheckComplete reports.
 */
#include "cosmetics/ResourceManager.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "app/GameConstants.h"
#include "catalogue/AssetBundleResource.h"
#include "catalogue/ObjectLoadResult.h"
#include "engine/assets/AssetDecoders.h"
#include "engine/assets/DataResources.h"
#include "engine/assets/Json.h"
#include "engine/log/Log.h"
#include "online/IRequestResult.h"

namespace {

// Null entries match no id; the overload below treats an unset collection as holding nothing.
bool Holds(const CharacterResourceList::Items& items, const std::string& characterId) {
  return std::any_of(items.begin(), items.end(), [&](const auto& entry) { return entry && entry->id == characterId; });
}

bool Holds(const std::shared_ptr<CharacterResourceCollection>& collection, const std::string& characterId) {
  return collection && Holds(collection->characterResources, characterId);
}

// Keeps one slot per listed entry, in order. If only "default-bf" is known, ["default-bf",
// "hero-azure"] gives a skin and a null. An empty array gives an empty collection, which
// CheckComplete accepts, unlike the unset one returned for a missing key.
std::shared_ptr<CharacterResourceCollection> PublishedCollection(const nlohmann::json& json, const char* key,
                                                                 const std::map<std::string, std::shared_ptr<CharacterResource>>& byId) {
  auto member = json.find(key);
  if (member == json.end() || !member->is_array()) return nullptr;
  auto collection = std::make_shared<CharacterResourceCollection>();
  collection->name = key;
  for (const nlohmann::json& entry : *member) {
    // An entry that is not a string is handled like an unknown id and leaves a null too.
    auto found = entry.is_string() ? byId.find(entry.get<std::string>()) : byId.end();
    collection->characterResources.push_back(found == byId.end() ? nullptr : found->second);
  }
  return collection;
}

}  // namespace

CharacterResourceList::Items ResourceManager::SelectedCharacters() const {
  CharacterResourceList::Items selected;
  std::unordered_set<std::string> ids;
  const auto take = [&](const std::shared_ptr<CharacterResourceCollection>& collection, bool always) {
    if (!collection) return;
    for (const auto& entry : collection->characterResources) {
      if (!entry) continue;
      // The insert has to stand first: with always in front, the short circuit would leave hero
      // ids unrecorded and companions could repeat them. Heroes A, A and companions B, A, B give
      // A, A, B.
      if (ids.insert(entry->id).second || always) selected.push_back(entry);
    }
  };
  // Heroes go first, so a skin shared between roles keeps its place among them.
  take(heroes, true);
  take(companions, false);
  take(opponents, false);
  return selected;
}

bool ResourceManager::IsAssignedResource(const std::string& characterId) const {
  return Holds(heroes, characterId) || Holds(companions, characterId) || Holds(opponents, characterId);
}

bool ResourceManager::IsExisted(const std::string& characterId) const { return Holds(allCharacters, characterId); }

// Looks only at skins assigned to a role, so one found in allCharacters alone gives false. For an
// id repeated among the companions, the first entry decides.
bool ResourceManager::IsBundled(const std::string& characterId) const {
  const auto selected = SelectedCharacters();
  return std::any_of(selected.begin(), selected.end(),
                     [&](const auto& entry) { return entry->id == characterId && entry->IsBundled(); });
}

void ResourceManager::AddResource(std::shared_ptr<CharacterResource> resource) {
  // The entry already there wins; a second skin with the same id is dropped.
  if (!resource || IsExisted(resource->id)) return;
  allCharacters.push_back(std::move(resource));
}

// Only the number of elements counts, not what they hold. Three elements against two null entries
// remove both, and the third round finds none and returns.
void ResourceManager::RemoveNullResources(const CharacterResourceList::Items& missing) {
  for (size_t i = 0; i < missing.size(); ++i) {
    auto found = std::find(allCharacters.begin(), allCharacters.end(), nullptr);
    if (found == allCharacters.end()) return;
    allCharacters.erase(found);
  }
}

std::string ResourceManager::CheckComplete() const {
  // Pointers to the members, so the table shares no ownership. Its order decides which problem is
  // named when several exist: an unset heroes collection hides a null among the opponents.
  // allCharacters is not looked at.
  const std::pair<const char*, const std::shared_ptr<CharacterResourceCollection>*> roles[] = {
      {"heroes", &heroes}, {"companions", &companions}, {"opponents", &opponents}};
  for (const auto& [name, collection] : roles) {
    if (!*collection) return std::string("no ") + name + " collection";
    const auto& items = (*collection)->characterResources;
    if (std::find(items.begin(), items.end(), nullptr) != items.end())
      return std::string("the ") + name + " collection names a skin it does not carry";
  }
  return {};
}

std::shared_ptr<ResourceManager> ResourceManager::FromPublished(const nlohmann::json& json) {
  // The only input refused outright. An object without the expected members still gives a manager,
  // with its collections unset for CheckComplete to report.
  if (!json.is_object()) return nullptr;
  auto manager = std::make_shared<ResourceManager>();
  std::map<std::string, std::shared_ptr<CharacterResource>> byId;
  if (auto all = json.find("allCharacters"); all != json.end() && all->is_array()) {
    for (const nlohmann::json& entry : *all) {
      auto resource = CharacterResourceCollection::ResourceFromJson(entry);
      if (!resource) continue;
      // Has to come before the next line, which moves resource away. A repeated id still adds
      // another entry to allCharacters.
      byId.emplace(resource->id, resource);  // the first of an id is the one every lookup takes
      manager->allCharacters.push_back(std::move(resource));
    }
  }
  // Resolved after all skins are read, so the order of members in the JSON does not matter.
  manager->heroes = PublishedCollection(json, "heroes", byId);
  manager->companions = PublishedCollection(json, "companions", byId);
  manager->opponents = PublishedCollection(json, "opponents", byId);
  if (auto url = json.find("assetUrl"); url != json.end() && url->is_string()) manager->assetUrl = url->get<std::string>();
  return manager;
}

void ResourceManager::RegisterAssetKind() {
  engine::AssetDecoders::Register<ResourceManager>(
      kAssetKind, [](engine::AssetSource& source, std::string* error) -> std::shared_ptr<ResourceManager> {
        const engine::JsonResult json = engine::ParseJson(
            std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()));
        auto manager = json ? FromPublished(json.value) : nullptr;
        // Text that does not parse and JSON that is not an object both end here with the same
        // message; a caller that passed no error string just gets null.
        if (!manager && error) *error = "not a resource manager object";
        return manager;
      });
}

engine::Routine ResourceManager::Download(engine::Component*) {
  const std::string url = GameConstants::CHACU;
  if (url.empty()) co_return;
  RegisterAssetKind();
  // A local of the coroutine, so the loader lives until its load routine has been read to the end.
  AssetBundleResource loader(url, kAssetName);
  engine::Routine load = loader.Load<ResourceManager>();
  while (auto item = co_await load.NextYield()) {
    // Looked at before the co_yield, which moves the value out of item. The log tells whether a
    // result carried a manager, and either way it is passed on.
    if (auto result = YieldedAs<ObjectLoadResult>(*item))
      engine::Log::Info(result->LoadedAsset<ResourceManager>() ? "ResourceManager" : "none");
    co_yield std::move(*item);
  }
}

namespace engine {

// Skins that do not load, and entries that are not strings, are left out here instead of kept as
// nulls. Collections come from their own assets and are not checked against allCharacters, so they
// may hold skins that list lacks.
std::shared_ptr<ResourceManager> ResourceLoader<ResourceManager>::Load(const std::string& path) {
  const auto asset = Resources::Load<JsonAsset>(path);
  if (!asset || !asset->json().is_object()) return nullptr;
  const nlohmann::json& json = asset->json();
  auto manager = std::make_shared<ResourceManager>();
  if (auto all = json.find("allCharacters"); all != json.end() && all->is_array())
    for (const nlohmann::json& entry : *all)
      if (entry.is_string())
        if (auto resource = CharacterResourceCollection::LoadCharacterResource(entry.get<std::string>()))
          manager->allCharacters.push_back(std::move(resource));
  // A missing key or a value that is not a path leaves the role unset, as an asset that fails to
  // load does.
  const auto collection = [&](const char* key) -> std::shared_ptr<CharacterResourceCollection> {
    auto member = json.find(key);
    if (member == json.end() || !member->is_string()) return nullptr;
    return Resources::Load<CharacterResourceCollection>(member->get<std::string>());
  };
  manager->heroes = collection("heroes");
  manager->companions = collection("companions");
  manager->opponents = collection("opponents");
  if (auto url = json.find("assetUrl"); url != json.end() && url->is_string()) manager->assetUrl = url->get<std::string>();
  return manager;
}

}  // namespace engine
