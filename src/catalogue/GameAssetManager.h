#pragma once
// GameAssetManager: the start-up registry of asset bundles and sprites, on a
// scene object of the start-up scene, kept across scene changes. The name
// lists are set on the scene object; the tables only grow.
//
// AddAssetBundle and AddSpriteAsset refuse a name that is already there
// (false, the first entry kept), so a second start-up pass cannot replace
// what screens already hold; AddSpriteAsset raises NewSpriteEvent after each
// sprite it adds. Both tables enumerate in the order entries were added.
#include <memory>
#include <string>
#include <vector>

#include "catalogue/NamedTable.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Sprite;
}

class GameAssetManager : public engine::Component {
  ENGINE_COMPONENT(GameAssetManager)

 public:
  std::vector<std::string> discreteAssetNameList;
  std::vector<std::string> installtimeAssetPackNameList;
  std::vector<std::string> fastfollowAssetPackNameList;
  std::vector<std::string> ondemandAssetPackNameList;
  std::string discreteAssetPackName;

  void Awake() override;

  // A new list: install-time, then fast-follow, then on-demand names.
  std::vector<std::string> GetAssetPackNameList() const;
  std::vector<std::string> GetAssetBundleNameList() const { return GetAssetPackNameList(); }
  const std::vector<std::string>& GetDiscreteAssetNameList() const { return discreteAssetNameList; }
  bool IsSingleAssetBundleAssetPack(const std::string& packName) const { return packName != discreteAssetPackName; }

  bool AddAssetBundle(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle);
  std::shared_ptr<engine::AssetBundle> GetAssetBundleForName(const std::string& name) const;
  bool AddSpriteAsset(const std::string& name, std::shared_ptr<engine::Sprite> sprite);

  const NamedTable<std::shared_ptr<engine::AssetBundle>>& AssetBundles() const { return assetBundles_; }
  const NamedTable<std::shared_ptr<engine::Sprite>>& SpriteAssets() const { return spriteAssets_; }
  engine::Event<>& NewSpriteEvent() { return newSpriteEvent_; }

  // A sprite over the whole decoded image: pivot at the centre, 100 pixels
  // per unit. None, with one error line, for bytes that are not an image.
  static std::shared_ptr<engine::Sprite> GenerateSpriteFromRawImage(const std::vector<uint8_t>& bytes);

 private:
  NamedTable<std::shared_ptr<engine::AssetBundle>> assetBundles_;
  NamedTable<std::shared_ptr<engine::Sprite>> spriteAssets_;
  engine::Event<> newSpriteEvent_;
};
