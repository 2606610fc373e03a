// A process killed right after writing through the stores, with no Save() of
// the preference store, loses nothing: the next run finds every value, and
// every file whole.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/cloudbanners/CloudAdsBannerCache.h"
#include "engine/store/AppPaths.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "KilledProcess.h"
#include "engine/time/WallClock.h"
#include "save/BinaryFileStore.h"
#include "save/GameIntroStore.h"
#include "save/IAchievementStore.h"
#include "save/IAssetCacheTimeStore.h"
#include "save/IBannerCacheStore.h"
#include "save/IFileStore.h"
#include "save/IProgressStore.h"
#include "save/StoreRegistry.h"

namespace fs = std::filesystem;

namespace {

// Fills the stores from a process that is killed straight afterwards, then opens the same folder
// in a new engine and compares what is there with what was written. Preference values and separate
// files are both covered, so the two ways of persisting are held to the same promise. A value
// added to the writer needs a matching check in the test, or its loss would go unseen.
const engine::DateTime kNow = {2024, 3, 5, 10, 42, 59};

// Everything the child writes, through the stores as the game does.
void WriteEverything(const fs::path& folder) {
  StoreRegistry& stores = StoreRegistry::Instance();
  engine::WallClock::Fake(kNow);
  // Three separate increments, each building on the stored count: losing any one of them leaves
  // less than 3 in the next run.
  for (int i = 0; i < 3; ++i) stores.GetAchievementStore().IncrementCounter("combo-100");
  stores.GetAchievementStore().SaveNoMissedStoryModeSong("week", 1, "song-1");
  stores.GetProgressStore().Set("setting_sensitivity", 2.7f);
  stores.GetProgressStore().Set("PlayerNameKey", std::string("Người chơi"));
  stores.GetProgressStore().SetGotOver("c1", "a1");
  stores.GetGameIntroStore().SetShown(GameIntroData{"https://v.example/i1", 0, 0});
  stores.GetAssetCacheTimeStore().SetTime(engine::WallClock::UtcNow(), "https://cdn.example.com/a.bundle");
  CloudAdsBannerCollection banners;
  banners.banners.push_back(RawCloudAdsBanner{"b1", "ads1", "text", "url", "bg", "img", {"pkg"}, "1.0"});
  banners.bannerOrders = {"b1"};
  CloudAdsBannerCache::SaveBanners(stores.GetBannerCacheStore(), banners);
  BinaryFileStore::Instance().Save(std::vector<std::string>{"song-1", "song-2"},
                                   std::string("list_new_songs_from_server"));
  // Long enough that a file cut off part-way would differ from the expected text in length.
  stores.GetFileStore().WriteText((folder / "Cached/catalogue.json").string(), std::string(100000, 'c'));
}

TEST(SavedDataCrashTest, EveryValueAndFileSurvivesAKilledProcess) {
  const fs::path folder = crashtest::MakeFolder("saved-data-crash");
  // An empty path must not reach the writer or the final remove_all.
  ASSERT_FALSE(folder.empty());
  crashtest::WriteThenKill(folder, [&] { WriteEverything(folder); });

  {
    engine::testing::HeadlessEngine app;
    // Points the new engine at the killed run's folder before any store is asked for a value.
    engine::AppPaths::SetPersistentDataPath(folder);
    StoreRegistry& stores = StoreRegistry::Instance();
    EXPECT_EQ(stores.GetAchievementStore().GetCounter("combo-100"), 3);
    EXPECT_EQ(stores.GetAchievementStore().GetNoMissedSongsInWeek("week", 1), std::vector<std::string>{"song-1"});
    EXPECT_EQ(stores.GetProgressStore().Get<float>("setting_sensitivity", 0), 2.7f);
    EXPECT_EQ(stores.GetProgressStore().Get<std::string>("PlayerNameKey", ""), "Người chơi");
    EXPECT_TRUE(stores.GetProgressStore().IsGotOver("c1", "a1"));
    EXPECT_TRUE(stores.GetGameIntroStore().HasShown(GameIntroData{"https://v.example/i1", 0, 0}));
    // The key is built from the asset's address with its colon and slashes dropped and its dots
    // kept, which is why "com" and "a.bundle" run together. The test spells the key out, so a
    // change to that rule, which would orphan existing stamps, fails here.
    EXPECT_EQ(engine::PreferenceStore::Default().FindString("CachedAssetDataKey/httpscdn.example.coma.bundle"),
              "03/05/2024 10:42");
    auto banners = CloudAdsBannerCache::GetCachedBanners(stores.GetBannerCacheStore());
    // An assertion, not an expectation, because the next line indexes the first banner.
    ASSERT_EQ(banners->banners.size(), 1u);
    EXPECT_EQ(banners->banners[0].gameVersion, "1.0");
    EXPECT_EQ(banners->bannerOrders, std::vector<std::string>{"b1"});
    EXPECT_EQ(BinaryFileStore::Instance().Load<std::vector<std::string>>(std::string("list_new_songs_from_server")),
              (std::vector<std::string>{"song-1", "song-2"}));
    EXPECT_EQ(stores.GetFileStore().ReadText((folder / "Cached/catalogue.json").string()), std::string(100000, 'c'));
    // A damaged file or value that was quietly replaced by a default would be expected to leave a
    // log line, so the run must be silent as well as correct.
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning) + app.logs().Count(engine::LogLevel::Error), 0);
  }
  // Runs after the inner block has ended the engine, so the folder is no longer in use when it
  // goes.
  fs::remove_all(folder);
}

}  // namespace
