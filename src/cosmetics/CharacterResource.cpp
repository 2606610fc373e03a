/*
 * Supplies a character skin's icon, voice switch and load routine. Load picks one of two routes: a
 * cloud address leads to a coroutine that hands its bundle back to this object, and otherwise a
 * chain of local sources is returned. UnloadBundle later releases what the cloud route stored.
 */
#include "cosmetics/CharacterResource.h"

#include "catalogue/AssetBundleResource.h"
#include "catalogue/AssetPackBundleResource.h"
#include "catalogue/LoadYieldMarker.h"
#include "catalogue/ResourceLoaderChain.h"
#include "catalogue/ResourcesFolderResource.h"
#include "cosmetics/CosmeticPath.h"
#include "engine/assets/AssetBundle.h"
#include "engine/store/PreferenceStore.h"
#include "gameplay/Character.h"

// The renderer is read on each call, so the result follows its current sprite.
std::shared_ptr<engine::Sprite> CharacterResource::Icon() const {
  if (iconSprite) return iconSprite;
  if (const engine::SpriteRenderer* renderer = iconRenderer.get()) return renderer->sprite;
  return nullptr;
}

bool CharacterResource::IsVoiceEnabled() const {
  // The default of 1 makes a skin with no stored preference count as on.
  return engine::PreferenceStore::Default().GetInt(std::string(kVoiceKeyPrefix) + id, 1) > 0;
}

void CharacterResource::SetVoiceEnabled(bool enabled) const {
  engine::PreferenceStore::Default().SetInt(std::string(kVoiceKeyPrefix) + id, enabled ? 1 : 0);
}

engine::Routine CharacterResource::Load(engine::Component* boundedObject) {
  // The coroutine gets a weak reference and its own copies of the strings, so a load in progress
  // neither keeps this object alive nor reads its fields.
  if (!cloudAssetUrl.empty()) return LoadFromCloud(weak_from_this(), cloudAssetUrl, id);
  auto chain = ResourceLoaderChain::Create(boundedObject);
  // Order matters: the asset pack is added ahead of the template folder, which serves as the
  // fallback.
  chain->Add(std::make_shared<AssetPackBundleResource>(assetBundleFilePath, id));
  // An unsafe id keeps its place in the chain but names no path, so the
  // folder source fails as for a missing template.
  chain->Add(std::make_shared<ResourcesFolderResource>(CosmeticPath::Of(prefabFolder + "/", id)));
  return chain->Load<Character>();
}

engine::Routine CharacterResource::LoadFromCloud(std::weak_ptr<CharacterResource> self, std::string url,
                                                 std::string name) {
  // A local of the coroutine, so it outlives every suspension of the load below and can still be
  // asked for its bundle afterwards.
  AssetBundleResource loader(std::move(url), std::move(name));
  engine::Routine load = loader.Load<Character>();
  while (auto item = co_await load.NextYield()) co_yield std::move(*item);
  // Runs only once the load has finished. The bundle is stored if it is still loaded and the skin
  // still exists; otherwise assetBundle is left as it was.
  if (auto bundle = loader.AssetBundle(); bundle && bundle->isLoaded())
    if (auto resource = self.lock()) resource->assetBundle = std::move(bundle);
}

void CharacterResource::UnloadBundle() {
  // A bundle already unloaded elsewhere is not unloaded again, but the reference is dropped either
  // way.
  if (assetBundle && assetBundle->isLoaded()) assetBundle->Unload(true);
  assetBundle.reset();
}

std::shared_ptr<CharacterResource> CharacterResource::Create(std::string id, std::shared_ptr<engine::Sprite> icon) {
  return std::make_shared<CharacterResource>(std::move(id), std::move(icon));
}

std::shared_ptr<CharacterResource> CharacterResource::Create(std::string id,
                                                             engine::Ref<engine::SpriteRenderer> renderer) {
  // Leaves iconSprite empty so that Icon() falls through to the renderer.
  auto made = std::make_shared<CharacterResource>();
  made->id = std::move(id);
  made->iconRenderer = std::move(renderer);
  return made;
}
