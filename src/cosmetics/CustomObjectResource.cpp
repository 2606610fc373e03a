/*
 * Loads a custom object through a two-source chain and builds the item records that describe such
 * objects. Both Load forms get their chain from MakeChain and differ only in how the result is
 * delivered, as a routine or through callbacks. Items come either from Create or from the
 * ResourceLoader specialisation, which LoadHealthBarItem reaches through engine::Resources.
 */
#include "cosmetics/CustomObjectResource.h"

#include "catalogue/AssetPackBundleResource.h"
#include "catalogue/ResourceLoaderChain.h"
#include "catalogue/ResourcesFolderResource.h"
#include "cosmetics/CharacterResourceCollection.h"
#include "cosmetics/CosmeticPath.h"
#include "engine/assets/DataResources.h"

namespace {

// Sources are tried in the order added, the pack before the built-in template. For `prefabFolder`
// "healthbars" and `id` "bar-red" the second one asks for "healthbars/bar-red".
std::shared_ptr<ResourceLoaderChain> MakeChain(engine::Component* host, const CustomObjectResource& item) {
  auto chain = ResourceLoaderChain::Create(host);
  chain->Add(std::make_shared<AssetPackBundleResource>(item.assetBundleFilePath, item.id));
  chain->Add(std::make_shared<ResourcesFolderResource>(CosmeticPath::Of(item.prefabFolder + "/", item.id)));
  return chain;
}

}  // namespace

engine::Routine CustomObjectResource::Load(engine::Component* boundedObject) {
  return MakeChain(boundedObject, *this)->LoadObject();
}

void CustomObjectResource::Load(engine::Component* boundedObject, std::function<void(engine::GameObject*)> onSuccess,
                                std::function<void()> onFailed) {
  MakeChain(boundedObject, *this)->LoadObject(std::move(onSuccess), std::move(onFailed));
}

std::shared_ptr<CustomObjectResource> CustomObjectResource::Create(std::string id, std::shared_ptr<engine::Sprite> icon,
                                                                   std::string prefabFolder) {
  auto made = std::make_shared<CustomObjectResource>();
  made->id = std::move(id);
  made->iconSprite = std::move(icon);
  made->prefabFolder = std::move(prefabFolder);
  return made;
}

// An id that CosmeticPath::Of rejects gives an empty path, which returns null here without asking
// the resource system.
std::shared_ptr<CustomObjectResource> CustomObjectResource::LoadHealthBarItem(const std::string& id) {
  const std::string path = CosmeticPath::Of(kHealthBarItemFolder, id);
  return path.empty() ? nullptr : engine::Resources::Load<CustomObjectResource>(path);
}

namespace engine {

// Returns null when the asset is missing or its record cannot be read.
std::shared_ptr<CustomObjectResource> ResourceLoader<CustomObjectResource>::Load(const std::string& path) {
  const auto asset = Resources::Load<JsonAsset>(path);
  if (!asset) return nullptr;
  // The item record is a character record; only the type differs.
  const auto read = CharacterResourceCollection::ResourceFromJson(asset->json());
  if (!read) return nullptr;
  // Create carries only three fields, so the rest are copied one by one; a field added to the
  // record must be copied here too, or it is silently lost. `cloudAssetUrl` is kept as data,
  // though MakeChain does not read it.
  auto item = CustomObjectResource::Create(read->id, read->iconSprite, read->prefabFolder);
  item->canUnlockByAds = read->canUnlockByAds;
  item->assetBundleFilePath = read->assetBundleFilePath;
  item->cloudAssetUrl = read->cloudAssetUrl;
  return item;
}

}  // namespace engine
