/*
 * Fills and reads the tables of start-up bundles and sprites, and decodes raw image bytes into a
 * sprite. Generating a sprite does not register it: listeners hear of it only after it goes
 * through AddSpriteAsset.
 */
#include "catalogue/GameAssetManager.h"

#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

void GameAssetManager::Awake() { engine::DontDestroyOnLoad(gameObject()); }

std::vector<std::string> GameAssetManager::GetAssetPackNameList() const {
  std::vector<std::string> names = installtimeAssetPackNameList;
  // A name that stands in two lists appears twice in the result.
  names.insert(names.end(), fastfollowAssetPackNameList.begin(), fastfollowAssetPackNameList.end());
  names.insert(names.end(), ondemandAssetPackNameList.begin(), ondemandAssetPackNameList.end());
  return names;
}

bool GameAssetManager::AddAssetBundle(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle) {
  return assetBundles_.Add(name, std::move(bundle));
}

std::shared_ptr<engine::AssetBundle> GameAssetManager::GetAssetBundleForName(const std::string& name) const {
  auto it = assetBundles_.find(name);
  // Null can also mean an entry that was added with a null bundle, since AddAssetBundle does not
  // check the value.
  return it == assetBundles_.end() ? nullptr : it->second;
}

bool GameAssetManager::AddSpriteAsset(const std::string& name, std::shared_ptr<engine::Sprite> sprite) {
  // The sprite is stored before the event is raised, so a handler can already find it in the
  // table; a refused name raises nothing.
  if (!spriteAssets_.Add(name, std::move(sprite))) return false;
  newSpriteEvent_.Invoke();
  return true;
}

std::shared_ptr<engine::Sprite> GameAssetManager::GenerateSpriteFromRawImage(const std::vector<uint8_t>& bytes) {
  std::string error;
  auto texture = engine::Texture2D::LoadImage(bytes, &error);
  if (!texture) {
    engine::Log::Error("GameAssetManager: not an image: " + error);
    return nullptr;
  }
  // At 100 pixels per unit, a 200 by 100 image becomes a sprite of 2 by 1 units.
  const engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, 100);
}
