// The start-up asset registry: name lists, first-entry-wins maps, and
// sprites made from raw image bytes.
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "catalogue/AssetBundleDownloadInfo.h"
#include "catalogue/GameAssetManager.h"
#include "catalogue/GameAssetPack.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

using engine::LogLevel;

// The pack name fields are filled by hand, so the expected list shows the order in which
// GetAssetPackNameList joins them: install-time, fast-follow, then on-demand, each in its own
// order. The discrete pack's name is not part of it.
TEST(GameAssetManagerTest, NameListsAndFirstEntriesWin) {
  engine::testing::HeadlessEngine app;
  auto* manager = engine::GameObject::New("Assets")->AddComponent<GameAssetManager>();
  manager->installtimeAssetPackNameList = {"base", "ui"};
  manager->fastfollowAssetPackNameList = {"week1"};
  manager->ondemandAssetPackNameList = {"week2", "week3"};
  manager->discreteAssetPackName = "loose";
  auto names = manager->GetAssetPackNameList();
  EXPECT_EQ(names, (std::vector<std::string>{"base", "ui", "week1", "week2", "week3"}));
  // Emptying the returned list must not shrink what the manager reports next: 2 + 1 + 2 = 5 names.
  names.clear();
  EXPECT_EQ(manager->GetAssetBundleNameList().size(), 5u) << "a new list each time";
  EXPECT_TRUE(manager->IsSingleAssetBundleAssetPack("base"));
  // "loose" is set only as the discrete pack's name, so it does not count as a single-bundle pack.
  EXPECT_FALSE(manager->IsSingleAssetBundleAssetPack("loose"));

  // Two different bundles are used so that the pointer comparison below can tell which one stayed
  // under "base".
  auto first = engine::AssetBundle::LoadFromMemory(catalogue_test::BuildBundleBytes({{"a", "text", "a"}}), "first");
  auto second = engine::AssetBundle::LoadFromMemory(catalogue_test::BuildBundleBytes({{"b", "text", "b"}}), "second");
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(manager->AddAssetBundle("base", first));
  EXPECT_FALSE(manager->AddAssetBundle("base", second));
  EXPECT_EQ(manager->GetAssetBundleForName("base"), first) << "the first entry is kept";
  EXPECT_EQ(manager->AssetBundles().size(), 1u);
  EXPECT_EQ(manager->GetAssetBundleForName("nothing"), nullptr);

  // The counter ends at 1 after two adds: a refused sprite raises no event.
  int events = 0;
  const engine::Subscription listening = manager->NewSpriteEvent().Add([&] { ++events; });
  auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
  EXPECT_TRUE(manager->AddSpriteAsset("icon", sprite));
  EXPECT_FALSE(manager->AddSpriteAsset("icon", engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4))));
  EXPECT_EQ(manager->SpriteAssets().at("icon"), sprite);
  EXPECT_EQ(events, 1);

  const AssetBundleDownloadInfo info("a", std::nullopt, nullptr, 0, 0);
  EXPECT_EQ(info.assetName, "a");
  auto* pack = engine::GameObject::New("Pack")->AddComponent<GameAssetPack>();
  // No download is started here. A pack initialized by name alone already reports itself
  // downloaded, with nothing active and error 0.
  pack->InitializeAssetPack("week2", true);
  EXPECT_EQ(pack->AssetPackName(), "week2");
  EXPECT_TRUE(pack->IsSingleAssetBundlePack() && pack->IsDownloaded() && !pack->IsDownloadActive());
  EXPECT_EQ(pack->GetError(), 0);
}

TEST(GameAssetManagerTest, SpritesFromRawImages) {
  engine::testing::HeadlessEngine app;
  // Width and height differ, so swapping them while decoding would fail the test.
  auto texture = std::make_shared<engine::Texture2D>(3, 2);
  auto png = texture->EncodeToPNG();
  auto sprite = GameAssetManager::GenerateSpriteFromRawImage(png);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect().width, 3);
  EXPECT_EQ(sprite->rect().height, 2);
  // 0.5 has an exact float value, so these comparisons need no tolerance.
  EXPECT_EQ(sprite->pivot().x, 0.5f);
  EXPECT_EQ(sprite->pivot().y, 0.5f);
  EXPECT_EQ(sprite->pixelsPerUnit(), 100);

  // Four bytes that are no image give null and one logged error. The count covers the whole test,
  // so it also shows that the good image above logged none.
  EXPECT_EQ(GameAssetManager::GenerateSpriteFromRawImage({1, 2, 3, 4}), nullptr);
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "GameAssetManager"), 1);
}

}  // namespace
