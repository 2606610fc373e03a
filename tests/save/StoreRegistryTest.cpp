// The registry makes each store once and hands out the same object, and
// sweeps what cut-off saves left behind at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/store/PreferenceStore.h"

#include "engine/testing/HeadlessEngine.h"
#include "save/GameIntroStore.h"
#include "save/HardModeUnlockStore.h"
#include "save/IAchievementStore.h"
#include "save/IAssetCacheTimeStore.h"
#include "save/IBannerCacheStore.h"
#include "save/IFileStore.h"
#include "save/IProfileStore.h"
#include "save/IProgressStore.h"
#include "save/StoreRegistry.h"

namespace {

TEST(StoreRegistryTest, EachGetterReturnsTheSameObjectOnEveryCall) {
  engine::testing::HeadlessEngine app;
  StoreRegistry& registry = StoreRegistry::Instance();
  EXPECT_EQ(&registry, &StoreRegistry::Instance());
  EXPECT_EQ(&registry.GetProgressStore(), &registry.GetProgressStore());
  EXPECT_EQ(&registry.GetAchievementStore(), &registry.GetAchievementStore());
  EXPECT_EQ(&registry.GetBannerCacheStore(), &registry.GetBannerCacheStore());
  EXPECT_EQ(&registry.GetProfileStore(), &registry.GetProfileStore());
  EXPECT_EQ(&registry.GetAssetCacheTimeStore(), &registry.GetAssetCacheTimeStore());
  EXPECT_EQ(&registry.GetFileStore(), &registry.GetFileStore());
  EXPECT_EQ(&registry.GetGameIntroStore(), &registry.GetGameIntroStore());
  EXPECT_EQ(&registry.GetHardModeUnlockStore(), &registry.GetHardModeUnlockStore());
}

TEST(StoreRegistryTest, StoresFromTheRegistryShareThePreferenceStore) {
  engine::testing::HeadlessEngine app;
  StoreRegistry& registry = StoreRegistry::Instance();
  // Stores keep no values of their own: a key written through one is seen by
  // another that reads the same key.
  registry.GetProgressStore().Set("shared", 7);
  EXPECT_EQ(registry.GetAchievementStore().Get<int32_t>("shared", 0), 7);
  registry.GetHardModeUnlockStore().Delete("shared");
  EXPECT_EQ(registry.GetGameIntroStore().Get<int32_t>("shared", 0), 0);
}

// Start-up sweeps the temporaries that object-file saves killed mid-way left
// in the data folder, only in the process that is the folder's writer, and
// never a file of another owner that merely looks alike.
TEST(StoreRegistryTest, StartUpRemovesStaleTemporariesOfTheStoresOnlyAsTheWriter) {
  namespace fs = std::filesystem;
  struct Entry {
    const char* name;
    bool ours;
  } entries[] = {
      {".song1.dat.tmp-Ab12Cd", true},
      {".gamedata.dat.tmp-Zz09yY", true},
      {"..dat.tmp-Ab12Cd", true},                 // the empty name's ".dat"
      {".prefs.sqlite.tmp-Ab12Cd", false},        // not an object file
      {".bundle.part.tmp-Ab12Cd", false},         // a download's
      {".song1.dat.tmp-Ab12", false},             // not the writer's pattern
      {".song1.dat.tmp-Ab12Cd.keep", false},
      {"song1.dat.tmp-Ab12Cd", false},
  };
  for (const bool otherProcessIsWriter : {false, true}) {
    SCOPED_TRACE(otherProcessIsWriter ? "another holder has the lock" : "this process is the writer");
    engine::testing::HeadlessEngine app;
    for (const Entry& e : entries) std::ofstream(app.dataFolder() / e.name) << "x";
    fs::create_directories(app.dataFolder() / "bundles");
    std::ofstream(app.dataFolder() / "bundles" / ".song1.dat.tmp-Ab12Cd") << "not the store's folder";

    std::optional<engine::PreferenceStore> otherWriter;
    if (otherProcessIsWriter) otherWriter.emplace(app.dataFolder() / "prefs.sqlite");
    StoreRegistry::Instance().RemoveStaleTemporaries();

    for (const Entry& e : entries) {
      const bool removed = e.ours && !otherProcessIsWriter;
      EXPECT_EQ(fs::exists(app.dataFolder() / e.name), !removed) << e.name;
    }
    EXPECT_TRUE(fs::exists(app.dataFolder() / "bundles" / ".song1.dat.tmp-Ab12Cd"));
  }
}

}  // namespace
