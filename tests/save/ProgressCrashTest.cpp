// Progress, settings and profile values written by a process that is then
// killed, with no Save() of the preference store, are all there in the next
// run.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/AppPaths.h"
#include "engine/testing/HeadlessEngine.h"
#include "KilledProcess.h"
#include "engine/time/WallClock.h"
#include "save/IProfileStore.h"
#include "save/PlayerDataPrefs.h"
#include "save/SavingHandler.h"
#include "save/SettingController.h"
#include "save/StoreRegistry.h"

namespace fs = std::filesystem;

namespace {

// Runs a writer in a process that gets killed, then starts a new engine on the same folder and
// reads the values back through the same classes. The writer and the checks must be changed
// together, since each value written has its counterpart below. The folder is the only thing the
// two runs share.
const engine::DateTime kNow = {2024, 3, 5, 10, 42, 59};

// Only operations that do not checkpoint the store.
void WriteProgress() {
  engine::WallClock::Fake(kNow);
  PlayerDataPrefs::SetCoin(340);
  PlayerDataPrefs::SetNoteColor("n1", {0.25f, 0.5f, 0.75f, 1});
  PlayerDataPrefs::SetWeekCompleted(GameMode::StoryMode, "w1", 1);
  SavingHandler* best = SavingHandler::Instance();
  best->bestScore = 98765;
  // The score lives in the handler until this call, so without it there would be nothing in the
  // store to survive.
  best->SaveData();
  SettingController::set_timeNoteDelay(-150.0f);
  SettingController::set_isSfxOn(false);
  IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
  profile.SetPlayerName("Người chơi");
  profile.SetSongAssetTime("s1", engine::WallClock::LocalNow());
}

TEST(ProgressCrashTest, ValuesWrittenWithoutSaveSurviveAKilledProcess) {
  const fs::path folder = crashtest::MakeFolder("progress-crash");
  // Stops here if no folder was made, before anything is written to or removed from an empty path.
  ASSERT_FALSE(folder.empty());
  crashtest::WriteThenKill(folder, WriteProgress);

  {
    engine::testing::HeadlessEngine app;
    // Has to come before the first getter, so that the stores read what the killed process left
    // and not some other folder.
    engine::AppPaths::SetPersistentDataPath(folder);
    EXPECT_EQ(PlayerDataPrefs::GetCoin(), 340);
    EXPECT_EQ(PlayerDataPrefs::GetNoteColor("n1"), engine::Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_TRUE(PlayerDataPrefs::IsWeekCompleted(GameMode::StoryMode, "w1"));
    EXPECT_EQ(SavingHandler::Instance()->bestScore, 98765);
    EXPECT_EQ(SettingController::timeNoteDelay(), -150.0f);
    EXPECT_FALSE(SettingController::isSfxOn());
    IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
    EXPECT_EQ(profile.GetPlayerName(), "Người chơi");
    // Reads the raw stamp, which shows the exact text; 10:42:59 is stored without its seconds.
    EXPECT_EQ(profile.Get<std::string>("SongAssetKey_s1", ""), "03/05/2024 10:42");
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning) + app.logs().Count(engine::LogLevel::Error), 0);
  }
  fs::remove_all(folder);
}

}  // namespace
