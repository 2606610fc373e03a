// Collections and their views, the role selection, the resource manager and
// its download, and the character-test song offsets.
#include <gtest/gtest.h>

#include "CosmeticsFixture.h"
#include "app/GameConstants.h"
#include "cosmetics/EmptyCharacterResource.h"
#include "cosmetics/ResourceManager.h"
#include "cosmetics/SelectedCharacterResource.h"
#include "engine/store/PreferenceStore.h"
#include "modes/charactertest/CharacterData.h"
#include "online/RemoteConfig.h"
#include "util/RandomUtil.h"

namespace {

using namespace cosmetics_test;

// Covers how skins are held in collections, how a role picks one of them, and how a downloaded
// manager replaces the collections. Lists handed out by a collection are views on the same skins,
// so edits through one are seen by all. A role reads its id from the preference store on first use
// and keeps the resolved wrapper until a selection call clears it. The download tests serve a
// manager from a local bundle server and check that it is taken over whole or refused with the old
// collections still in place.
TEST(CharacterResourceListTest, ViewsShareTheCollection) {
  auto collection = Collection("heroes", {"a", "b"});
  CharacterResourceList first = collection->Resources();
  CharacterResourceList second = collection->Resources();
  EXPECT_NE(&first, &second);
  EXPECT_TRUE(first.Add(Skin("c"), false));
  EXPECT_EQ(Ids({second.begin(), second.end()}), (std::vector<std::string>{"a", "b", "c"}));
  // Uniqueness goes by id: a new object with the id "a" is refused wherever it was to be inserted,
  // and the order stays as it was.
  for (bool insertSecond : {false, true}) {
    EXPECT_FALSE(first.Add(Skin("a"), insertSecond));
    EXPECT_EQ(Ids(collection->characterResources), (std::vector<std::string>{"a", "b", "c"}));
  }
  second.Clear();
  EXPECT_TRUE(collection->Resources().empty());
}

// With the second argument true, Add inserts behind the first skin, or as the only one in an empty
// collection. Replace removes the skin of the same id and appends the new one, so it does not keep
// the position: a, b, c becomes b, c, a.
TEST(CharacterResourceListTest, AddSecondAndReplace) {
  struct Case {
    std::vector<std::string> before;
    std::vector<std::string> after;
  } cases[] = {{{}, {"n"}}, {{"a"}, {"a", "n"}}, {{"a", "b", "c"}, {"a", "n", "b", "c"}}};
  for (const Case& c : cases) {
    auto collection = Collection("x", c.before);
    EXPECT_TRUE(collection->Resources().Add(Skin("n"), true));
    EXPECT_EQ(Ids(collection->characterResources), c.after);
  }
  auto collection = Collection("x", {"a", "b", "c"});
  auto replacement = Skin("a");
  EXPECT_TRUE(collection->Resources().Replace(replacement));
  EXPECT_EQ(Ids(collection->characterResources), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(collection->characterResources.back(), replacement);
  // Replacing an id that is not there also succeeds and simply appends.
  EXPECT_TRUE(collection->Resources().Replace(Skin("z")));
  EXPECT_EQ(Ids(collection->characterResources), (std::vector<std::string>{"b", "c", "a", "z"}));
  collection->Resources().Remove("c");
  // Removing an unknown id changes nothing.
  collection->Resources().Remove("nobody");
  EXPECT_EQ(Ids(collection->characterResources), (std::vector<std::string>{"b", "a", "z"}));
}

class SelectionWorld : public CosmeticsWorld {
 protected:
  void SetUp() override {
    CosmeticsWorld::SetUp();
    // Fetched after the base set-up, so the instance belongs to the world of this test.
    selected = SelectedCharacterResource::Instance();
  }
  engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }
  SelectedCharacterResource* selected = nullptr;
};

TEST_F(SelectionWorld, BuiltInCollectionsAndLookupByName) {
  ASSERT_NE(selected->heroes, nullptr);
  EXPECT_EQ(Ids(selected->heroes->characterResources),
            (std::vector<std::string>{"default-bf", "hero-azure", "hero-lime", "hero-crimson", "hero-star"}));
  ASSERT_NE(selected->resourceManager, nullptr);
  EXPECT_TRUE(selected->resourceManager->AssetUrl().empty());
  EXPECT_EQ(Ids(selected->resourceManager->SelectedCharacters()).size(), 11u);
  EXPECT_EQ(selected->GetCollection("companions"), selected->companions);
  // An unknown name gives null and a log line, so callers have to check the result.
  EXPECT_EQ(selected->GetCollection("villains"), nullptr);
  EXPECT_TRUE(app_.logs().Contains("could not get collection from name: villains"));
}

// A role is resolved once: writing the preference directly after the first Hero() call has no
// effect on later calls.
TEST_F(SelectionWorld, RolesResolveOnceAndUnknownIdsWrapAnEmptyResource) {
  Store().SetString("InUseCharacter", "hero-lime");
  auto hero = selected->Hero();
  EXPECT_EQ(hero->id(), "hero-lime");
  // The wrapper points at the skin in the collection, so a change to that skin shows through the
  // role too.
  EXPECT_EQ(hero->character, selected->heroes->characterResources[2]) << "shared, not copied";
  Store().SetString("InUseCharacter", "hero-star");
  EXPECT_EQ(selected->Hero(), hero);

  // An id that no skin has still gives a wrapper, with an EmptyCharacterResource inside, so the
  // role itself is not null.
  Store().SetString("GF-InUseCharacter", "nobody");
  EXPECT_NE(dynamic_cast<EmptyCharacterResource*>(selected->Companion()->character.get()), nullptr);
  // Nothing was stored for the opponent, so the default id is used.
  EXPECT_EQ(selected->Opponent()->id(), "default-op");
  EXPECT_EQ(selected->Opponent()->defaultId, "default-op");
}

TEST_F(SelectionWorld, RandomSelectionByIndex) {
  selected->heroes = Collection("heroes", {"a", "b", "c"});
  // Resolves the role once before the selection, so the later Hero() call shows that the cached
  // wrapper was dropped.
  auto before = selected->Hero();
  EXPECT_TRUE(selected->RandomHeroSelect(2));
  EXPECT_EQ(Store().GetString("InUseCharacter", ""), "c");
  EXPECT_EQ(selected->Hero()->id(), "c");
  // The index wraps: with three skins, 3 leads back to the first.
  EXPECT_TRUE(selected->RandomHeroSelect(3));
  EXPECT_EQ(Store().GetString("InUseCharacter", ""), "a");

  selected->opponents = Collection("opponents", {"x", "y"});
  // An index of -1 asks for a random skin, but the first is never drawn. With two skins that
  // leaves only "y", which may be drawn again while already in use, so all eight rounds agree.
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(selected->RandomOPSelect(-1));
    EXPECT_EQ(Store().GetString("OP-InUseCharacter", ""), "y");
  }
}

// With fewer than two skins there is nothing to choose. The call returns false and leaves the
// preference and the random sequence untouched, but still clears the cached wrapper.
TEST_F(SelectionWorld, OneSkinOrNoneDrawsAndWritesNothing) {
  for (const std::vector<std::string>& ids : {std::vector<std::string>{"only"}, std::vector<std::string>{}}) {
    selected->companions = Collection("companions", ids);
    auto cached = selected->Companion();
    // Takes the first number after the seed, then seeds again. If the selection drew a number, the
    // next one read below would be a later one in the sequence.
    RandomUtil::Seed(5);
    const auto expected = RandomUtil::Generator()();
    RandomUtil::Seed(5);
    EXPECT_FALSE(selected->RandomCompanionSelect(-1));
    EXPECT_FALSE(Store().HasKey("GF-InUseCharacter"));
    EXPECT_EQ(RandomUtil::Generator()(), expected) << "no number drawn";
    EXPECT_NE(selected->Companion(), cached) << "the cache was cleared";
  }
}

// SelectedCharacters joins heroes, companions and opponents in that order and keeps the first skin
// of each id: a, b, then c, a, c, then b, d gives a, b, c, d.
TEST(ResourceManagerTest, SelectedCharactersAndQueries) {
  ResourceManager manager;
  manager.heroes = Collection("heroes", {"a", "b"});
  manager.companions = Collection("companions", {"c", "a", "c"});
  manager.opponents = Collection("opponents", {"b", "d"});
  EXPECT_EQ(Ids(manager.SelectedCharacters()), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(manager.SelectedCharacters()[0], manager.heroes->characterResources[0]) << "at its hero position";

  auto loose = Skin("loose");
  // Gives the skin a pack, so the IsBundled check below can fail only because the skin is in none
  // of the three role collections.
  loose->assetBundleFilePath = "pack";
  manager.AddResource(loose);
  // A second skin with a known id is ignored, which keeps the count at 1.
  manager.AddResource(Skin("loose"));
  EXPECT_EQ(manager.allCharacters.size(), 1u);
  EXPECT_TRUE(manager.IsExisted("loose"));
  EXPECT_FALSE(manager.IsBundled("loose")) << "only in allCharacters";
  EXPECT_FALSE(manager.IsBundled("a")) << "listed without a pack";
  // Only the hero "b" gets a pack; the opponent "b" is a separate object. One bundled skin of that
  // id is enough.
  manager.heroes->characterResources[1]->assetBundleFilePath = "b";
  EXPECT_TRUE(manager.IsBundled("b"));
  EXPECT_TRUE(manager.IsAssignedResource("d"));
  EXPECT_FALSE(manager.IsAssignedResource("loose"));
}

// The published manager: the built-in skins plus one hero of its own.
std::string PublishedManager(bool withCompanions, const std::string& extraCompanion = "") {
  // Skins are described once in allCharacters, and the role lists refer to them by id. Text passed
  // as extraCompanion lands inside the companions array, so it has to bring its own leading comma.
  std::string json = R"({"allCharacters": [
      {"id": "default-bf"}, {"id": "hero-azure"}, {"id": "hero-new", "cloudAssetUrl": "http://127.0.0.1:1/x"},
      {"id": "default-gf"}, {"id": "default-op"}],
    "heroes": ["default-bf", "hero-azure", "hero-new"], "opponents": ["default-op"])";
  if (withCompanions) json += R"(, "companions": ["default-gf")" + extraCompanion + "]";
  return json + "}";
}

class ManagerDownload : public SelectionWorld {
 protected:
  std::shared_ptr<Recording> Download() { return Run(selected->LoadResourceManagerCor(), 2'000'000); }
};

// The routine ends by itself without an item when no address is set, so a caller must cope with an
// empty result.
TEST_F(ManagerDownload, NoAddressYieldsNothing) {
  auto routine = ResourceManager::Download(host_);
  auto recording = Run(std::move(routine), 1);
  EXPECT_TRUE(recording->ended);
  EXPECT_TRUE(recording->items.empty());
}

TEST_F(ManagerDownload, APublishedManagerReplacesTheCollectionsOnTheRemoteLoad) {
  BundleServer::Serve("manager-ok", {{"Assets/Data/ResourceManager.asset", ResourceManager::kAssetKind, PublishedManager(true)}});
  auto* config = engine::World::Current()->BuildWithHooksHeld(
      [] { return engine::GameObject::New("Remote config")->AddComponent<RemoteConfig>(); });
  ASSERT_EQ(RemoteConfig::ins.get(), config);
  auto heroBefore = selected->Hero();
  app_.RunFrames(2);  // the holder's first frame hooks the remote load
  // Set only after the start-up frames, so the download comes from the event raised next.
  GameConstants::CHACU = BundleServer::Url("manager-ok");
  config->onRemoteConfigLoad.Invoke();
  // The download takes several frames. The built-in heroes number five, so a size of three shows
  // that the published collection is in place.
  ASSERT_TRUE(app_.RunUntil([&] { return selected->heroes->characterResources.size() == 3; }, 2'000'000));
  EXPECT_EQ(Ids(selected->heroes->characterResources), (std::vector<std::string>{"default-bf", "hero-azure", "hero-new"}));
  EXPECT_EQ(selected->companions, selected->resourceManager->companions);
  EXPECT_EQ(selected->opponents->name, "opponents");
  EXPECT_EQ(selected->heroes->characterResources[2]->cloudAssetUrl, "http://127.0.0.1:1/x");
  EXPECT_EQ(selected->Hero(), heroBefore) << "a resolved wrapper stays until written or cleared";
  selected->RandomHeroSelect(0);
  EXPECT_NE(selected->Hero(), heroBefore);
}

// A manager is checked as a whole before anything is swapped. Leaving out a role list, or naming
// an id that allCharacters does not describe, refuses all of it.
TEST_F(ManagerDownload, AnIncompleteManagerIsRefused) {
  struct Case {
    const char* name;
    std::string body;
  } cases[] = {{"no-companions", PublishedManager(false)},
               {"a-companion-it-does-not-carry", PublishedManager(true, R"(, "ghost")")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BundleServer::Serve(c.name, {{"resourceManager", ResourceManager::kAssetKind, c.body}});
    GameConstants::CHACU = BundleServer::Url(c.name);
    // Keeps the old pointers, so the checks below prove that the very same objects remain and not
    // merely equal ones.
    auto heroes = selected->heroes;
    auto manager = selected->resourceManager;
    app_.logs().Clear();
    Download();
    EXPECT_TRUE(app_.logs().Contains("Resource manager refused: "));
    EXPECT_EQ(selected->heroes, heroes);
    EXPECT_EQ(selected->resourceManager, manager);
    EXPECT_EQ(selected->heroes->characterResources.size(), 5u);
  }
}

// The song name must match exactly, including case, and the first of two records with the same
// name is used. A song without a record falls back to the common offsets.
TEST(CharacterSongDataTest, FirstRecordOfTheExactSongWins) {
  CharacterData character;
  character.commonInstOffsets = {0, 0};
  character.instOffsets = {{"song1", {1, 2}}, {"song1", {3, 4}}, {"song2", {5}}};
  // Compares addresses, since the result is a reference into the character and not a copy. It is
  // valid only as long as the character and its list stay unchanged.
  EXPECT_EQ(&character.GetInstOffsets("song1"), &character.instOffsets[0].instOffsets);
  EXPECT_EQ(&character.GetInstOffsets("Song1"), &character.commonInstOffsets);
  EXPECT_EQ(character.GetInstOffsets("song2"), std::vector<int>{5});
}

}  // namespace
