// Character skins: the load routes on the real loader chain, the icon, the
// voice switch and the role wrappers.
#include <gtest/gtest.h>

#include "CosmeticsFixture.h"
#include "app/GameConstants.h"
#include "cosmetics/EmptyCharacterResource.h"
#include "cosmetics/PrefixedCharacterResource.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PreferenceStore.h"
#include "gameplay/Character.h"

namespace {

using namespace cosmetics_test;

// Serves one cloud skin to every test of the suite and sets EGABL to 0, which keeps the asset-pack
// route out of the way. What remains is the bundle behind cloudAssetUrl or a template in
// prefabFolder.
class CharacterResourceLoad : public CosmeticsWorld {
 protected:
  void SetUp() override {
    CosmeticsWorld::SetUp();
    GameConstants::EGABL = 0;
    // The file name differs in case from the skin's id, hero-cloud, and the load must succeed all
    // the same.
    BundleServer::Serve("hero-cloud", {{"assets/skins/Hero-Cloud.prefab", "prefab", catalogue_test::Prefab("hero-cloud", "Character")}});
  }
  std::shared_ptr<Recording> LoadOf(const std::shared_ptr<CharacterResource>& skin) {
    return Run(skin->Load(host_), 2'000'000);
  }
  // Returns an empty string both when there is no result and when the loaded object has no
  // Character. Tests that must tell these apart also count the results and markers.
  static std::string LoadedName(const Recording& recording) {
    auto result = recording.First<ObjectLoadResult>();
    Character* character = result ? result->LoadedAs<Character>() : nullptr;
    return character ? character->gameObject()->name() : "";
  }
};

// A set cloudAssetUrl decides the route alone. Success gives an ObjectLoadResult and no marker,
// while failure gives one LoadYieldMarker and no result, even if a local template could have
// served.
TEST_F(CharacterResourceLoad, ACloudSkinComesOnlyFromItsBundle) {
  auto skin = Skin("hero-cloud");
  skin->cloudAssetUrl = BundleServer::Url("hero-cloud");
  skin->assetBundleFilePath = "hero";  // ignored: the cloud route has no fall-back
  auto recording = LoadOf(skin);
  EXPECT_EQ(LoadedName(*recording), "hero-cloud");
  EXPECT_EQ(recording->Count<LoadYieldMarker>(), 0);
  EXPECT_EQ(skin->assetBundle, nullptr) << "the loader released its bundle once it passed the result on";
  // Called twice on a skin whose bundle is already gone, to show that unloading can be repeated
  // and leaves the pointer null.
  skin->UnloadBundle();
  skin->UnloadBundle();
  EXPECT_EQ(skin->assetBundle, nullptr);

  auto dead = Skin("hero-lime");  // a local template exists, yet is never used
  dead->cloudAssetUrl = BundleServer::Url("gone");
  auto failed = LoadOf(dead);
  EXPECT_EQ(failed->Count<LoadYieldMarker>(), 1);
  EXPECT_EQ(failed->Count<ObjectLoadResult>(), 0);
  EXPECT_TRUE(app_.logs().Contains("Couldn't load pack hero-lime : " + BundleServer::Url("gone")));
}

// The server answers this request normally, so the download itself succeeds and the failure comes
// from decoding the body. The caller sees the same single marker as for a failed download.
TEST_F(CharacterResourceLoad, ABundleThatDoesNotDecodeYieldsTheMarker) {
  BundleServer::ServeText("garbage", "this is not a bundle");
  auto skin = Skin("hero-cloud");
  skin->cloudAssetUrl = BundleServer::Url("garbage");
  auto recording = LoadOf(skin);
  EXPECT_EQ(recording->Count<LoadYieldMarker>(), 1);
  EXPECT_EQ(recording->Count<ObjectLoadResult>(), 0);
}

TEST_F(CharacterResourceLoad, LocalRoutes) {
  struct Case {
    const char* name;
    std::string id, folder;
    bool marker;
    std::string loaded;  // "" for no Character
    std::vector<std::string> logs;
  };
  // This template builds an object without a Character. The load still counts as a success: there
  // is a result and no marker, but LoadedName is empty.
  engine::Template::Register("plain/hero-lime", [](engine::Transform* parent) {
    return engine::GameObject::New("no-character", parent);
  });
  // The last row would point back to an existing template if its path were resolved, since
  // chars/../chars/hero-lime is chars/hero-lime. It must fail because an id has to be a plain file
  // name.
  const Case cases[] = {
      {"the default folder", "hero-lime", "chars", false, "hero-lime", {}},
      {"a folder without the template", "hero-lime", "skins", true, "",
       {"Couldn't not load object from skins/hero-lime", "LOAD OBJECT FAILED"}},
      {"a template without Character", "hero-lime", "plain", false, "", {}},
      {"an id that is no file name", "../chars/hero-lime", "chars", true, "", {"LOAD OBJECT FAILED"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, because "LOAD OBJECT FAILED" from one row would otherwise satisfy the
    // check of a later row.
    app_.logs().Clear();
    auto skin = Skin(c.id);
    skin->prefabFolder = c.folder;
    auto recording = LoadOf(skin);
    EXPECT_EQ(recording->Count<LoadYieldMarker>(), c.marker ? 1 : 0);
    EXPECT_EQ(recording->Count<ObjectLoadResult>(), c.marker ? 0 : 1);
    EXPECT_EQ(LoadedName(*recording), c.loaded);
    for (const auto& line : c.logs) EXPECT_TRUE(app_.logs().Contains(line)) << line;
  }
}

// The empty resource reports failure with exactly one marker, and the wrapper drops it. A caller
// that loads through a wrapper therefore recognises failure by getting no item at all, while a
// successful result passes through unchanged.
TEST_F(CharacterResourceLoad, EmptyResourceFailsAndTheWrapperSwallowsTheMarker) {
  auto direct = Run(EmptyCharacterResource::Default()->Load(host_));
  ASSERT_EQ(direct->items.size(), 1u);
  EXPECT_EQ(direct->Count<LoadYieldMarker>(), 1);
  // Each call makes a new object, so changing one empty resource can't affect another holder.
  EXPECT_NE(EmptyCharacterResource::Default(), EmptyCharacterResource::Default());

  auto wrapped = Run(PrefixedCharacterResource::ForHero(EmptyCharacterResource::Default())->Load(host_));
  EXPECT_TRUE(wrapped->items.empty());

  auto lime = PrefixedCharacterResource::ForOpponent(Skin("hero-lime"));
  auto loaded = Run(lime->Load(host_));
  EXPECT_EQ(LoadedName(*loaded), "hero-lime");
  EXPECT_EQ(lime->defaultId, "default-op");
}

// Icon() looks at iconSprite first, then at the renderer, and gives null when neither is set. It
// reads the renderer on each call and keeps no copy, so swapping the renderer's sprite shows at
// once.
TEST_F(CharacterResourceLoad, IconFollowsSpriteThenRenderer) {
  EXPECT_EQ(Skin("x")->Icon(), nullptr);
  auto* renderer = engine::GameObject::New("Icon")->AddComponent<engine::SpriteRenderer>();
  auto first = std::make_shared<engine::Sprite>();
  auto second = std::make_shared<engine::Sprite>();
  renderer->sprite = first;
  auto skin = CharacterResource::Create("x", engine::Ref<engine::SpriteRenderer>(renderer));
  EXPECT_EQ(skin->Icon(), first);
  renderer->sprite = second;
  EXPECT_EQ(skin->Icon(), second) << "the renderer's current sprite";
  auto own = std::make_shared<engine::Sprite>();
  skin->iconSprite = own;
  EXPECT_EQ(skin->Icon(), own);
}

// The switch is stored under "CharacterVoice" plus the bare id, without a role prefix. Hero and
// opponent wrappers, and a separate skin object with the same id, thus all see one value, and with
// nothing stored the voice is on.
TEST_F(CharacterResourceLoad, VoiceSwitchIsSharedByIdAndReadsStoredValues) {
  auto& store = engine::PreferenceStore::Default();
  auto skin = Skin("hero-lime");
  EXPECT_TRUE(skin->IsVoiceEnabled());
  auto hero = PrefixedCharacterResource::ForHero(skin);
  auto opponent = PrefixedCharacterResource::ForOpponent(skin);
  skin->SetVoiceEnabled(false);
  EXPECT_FALSE(hero->IsVoiceEnabled());
  EXPECT_FALSE(opponent->IsVoiceEnabled());
  EXPECT_FALSE(Skin("hero-lime")->IsVoiceEnabled()) << "another object of the same id";
  skin->SetVoiceEnabled(true);
  EXPECT_EQ(store.GetInt("CharacterVoicehero-lime", 7), 1);
  // A negative value is included because it isn't zero and yet must read as off: -3 disables the
  // voice just as 0 does.
  for (int stored : {0, -3}) {
    store.SetInt("CharacterVoicehero-lime", stored);
    EXPECT_FALSE(skin->IsVoiceEnabled()) << stored;
  }
}

}  // namespace
