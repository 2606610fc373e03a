// The scene-scoped bundle cache, by scripted scene events: which unloads
// release a bundle with its objects, keep-loaded bundles, letter case of
// owner names, one record per path, and files that do not open.
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "catalogue/AssetBundleCenter.h"
#include "catalogue/TemplateObjects.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace {

namespace fs = std::filesystem;

// One row of the release table. The last field covers three things at once: the bundle handle, its
// record in the center and the object loaded from it are expected to live or go together.
struct Script {
  const char* name;
  const char* owner;             // the scene active when the bundle is opened
  bool keepLoaded;
  std::vector<std::string> events;  // after the open: "load X" / "unload X"
  bool aliveAfter;
};

// Registrations last for the world they are made in: call after the engine.
void RegisterScenes() {
  for (const char* scene : {"A", "Game", "WithCenter"})
    engine::SceneRegistry::Register(scene, [scene] {
      // This scene alone places a center of its own; in the others the first Instance() call has
      // to provide one.
      if (std::string(scene) == "WithCenter") engine::GameObject::New("Center")->AddComponent<AssetBundleCenter>();
    });
}

// Raises the scene system's events by hand, without changing the active scene. The name is what
// follows the 5 characters of "load " or the 7 of "unload ", so "unload A" gives "A"; text that
// does not begin with "load " is taken as an unload, unchecked.
void Fire(const std::string& event) {
  auto& scenes = engine::World::Current()->Service<engine::SceneSystem>();
  const bool load = event.starts_with("load ");
  const std::string name = event.substr(load ? 5 : 7);
  if (load) {
    engine::Scene scene(name, 9000);
    scenes.sceneLoaded.Invoke(scene, engine::LoadSceneMode::Single);
  } else {
    scenes.sceneUnloaded.Invoke(name);
  }
}

TEST(BundleCenter, ScenesReleaseTheBundlesTheyOwnOnceEnteredAgain) {
  // An unload releases a bundle if its owner was entered by a load event after the bundle was
  // opened. The first row has no such load, so the bundle outlives the unload; the second adds one
  // and the next unload frees it. Loads match the owner's name exactly, while unloads ignore
  // letter case, as the two "game" rows show.
  const std::vector<Script> scripts = {
      {"opened while A is active, A unloads", "A", false, {"unload A"}, true},
      {"A unloads, loads again, unloads", "A", false, {"unload A", "load A", "unload A"}, false},
      {"keepLoaded survives every unload", "A", true, {"unload A", "load A", "unload A", "load A", "unload A"}, true},
      {"released by an unload of \"game\"", "Game", false, {"load Game", "unload game"}, false},
      {"entered only by a load of exactly \"Game\"", "Game", false, {"load game", "unload Game"}, true},
      {"another scene's unload leaves it", "A", false, {"load A", "unload Game"}, true},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    engine::testing::HeadlessEngine app;
    RegisterScenes();
    RegisterGameTemplates();
    CatalogueContent::RegisterForWorld();
    // Loading the owner first makes it the active scene, which the center records when the bundle
    // is opened. This load precedes the record, so it does not count as entering the scene again.
    ASSERT_TRUE(app.LoadScene(script.owner));
    const fs::path path = app.dataFolder() / "bundles" / "stage";
    catalogue_test::WriteFile(path, catalogue_test::BundleText({{"stage", "prefab", catalogue_test::Prefab("stage")}}));

    AssetBundleCenter* center = AssetBundleCenter::Instance();
    auto bundle = center->LoadLocalAssetBundle(path.string(), script.keepLoaded);
    ASSERT_NE(bundle, nullptr);
    // Asks again with the opposite flag: the same handle must come back, with a single record that
    // keeps the flag of the first call.
    EXPECT_EQ(center->LoadLocalAssetBundle(path.string(), !script.keepLoaded), bundle) << "one handle per path";
    ASSERT_EQ(center->bundles().size(), 1u);
    EXPECT_EQ(center->bundles()[0].ownerScene(), script.owner);
    EXPECT_EQ(center->bundles()[0].keepLoaded(), script.keepLoaded) << "the second call changes nothing";
    // The Ref turns false once the object is destroyed, which is how the last check sees that the
    // unload took the bundle's objects along.
    engine::Ref<engine::GameObject> loaded(TemplateObjects::Get(bundle->LoadAsset<engine::Template>("stage")));
    ASSERT_TRUE(loaded);

    for (const std::string& event : script.events) Fire(event);
    // A frame passes before the checks, so the release need not be complete inside the event
    // itself.
    app.RunFrame();
    EXPECT_EQ(bundle->isLoaded(), script.aliveAfter);
    EXPECT_EQ(center->bundles().size(), script.aliveAfter ? 1u : 0u);
    EXPECT_EQ(static_cast<bool>(loaded), script.aliveAfter) << "objects go with the bundle";
  }
}

TEST(BundleCenter, PathsAreExactKeysAndBadFilesRecordNothing) {
  engine::testing::HeadlessEngine app;
  RegisterScenes();
  ASSERT_TRUE(app.LoadScene("A"));
  const fs::path path = app.dataFolder() / "b";
  catalogue_test::WriteFile(path, catalogue_test::BundleText({{"x", "text", "x"}}));
  // One file that exists but is no bundle, and below a path with no file at all: both give null
  // and leave no record.
  catalogue_test::WriteFile(app.dataFolder() / "junk", "not a bundle");
  AssetBundleCenter* center = AssetBundleCenter::Instance();

  EXPECT_EQ(center->LoadLocalAssetBundle((app.dataFolder() / "junk").string(), false), nullptr);
  EXPECT_EQ(center->LoadLocalAssetBundle((app.dataFolder() / "none").string(), false), nullptr);
  EXPECT_TRUE(center->bundles().empty());

  auto first = center->LoadLocalAssetBundle(path.string(), false);
  // Both paths name the same file on disk, but the center compares them as text, so the doubled
  // separator opens a second handle.
  auto other = center->LoadLocalAssetBundle(app.dataFolder().string() + "//b", false);
  EXPECT_NE(first, other) << "a path that differs in a separator is another key";
  EXPECT_EQ(center->bundles().size(), 2u);

  // Unloads the handle behind the center's back. Its record stays but no longer answers for the
  // path, so the next call opens a new handle. The three records are then the dead one, the one
  // with the other spelling and the reopened one.
  first->Unload(false);
  auto reopened = center->LoadLocalAssetBundle(path.string(), false);
  EXPECT_NE(reopened, first);
  EXPECT_TRUE(reopened->isLoaded());
  EXPECT_EQ(center->bundles().size(), 3u) << "the dead record stays until a scene unloads";
  // No bundle belongs to this scene, so the live records stay and just the dead one goes.
  Fire("unload Elsewhere");
  EXPECT_EQ(center->bundles().size(), 2u) << "purged by any unload";
}

TEST(BundleCenter, ASceneMayCarryItsOwnCenter) {
  engine::testing::HeadlessEngine app;
  RegisterScenes();
  ASSERT_TRUE(app.LoadScene("WithCenter"));
  AssetBundleCenter* placed = engine::FindObjectOfType<AssetBundleCenter>();
  ASSERT_NE(placed, nullptr);
  // Instance() must adopt the center the scene placed; making another would leave two of them,
  // which the count below would show.
  EXPECT_EQ(AssetBundleCenter::Instance(), placed);
  EXPECT_EQ(engine::FindObjectsOfType<AssetBundleCenter>().size(), 1u);
}

TEST(BundleCenter, TheSceneLoadedLineNamesTheLoadMode) {
  engine::testing::HeadlessEngine app;
  RegisterScenes();
  // Called for its effect: the center has to exist before the scene loads in order to hear the
  // event and log it.
  AssetBundleCenter::Instance();
  ASSERT_TRUE(app.LoadScene("A"));
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, "SCENE LOADED: A, Single"), 1);
  engine::Scene added("Game", 9001);
  // Raised by hand, as no scene is really added here; it shows that the logged mode comes from the
  // event's argument.
  engine::World::Current()->Service<engine::SceneSystem>().sceneLoaded.Invoke(added, engine::LoadSceneMode::Additive);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, "SCENE LOADED: Game, Additive"), 1);
}

}  // namespace
