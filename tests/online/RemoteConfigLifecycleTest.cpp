// RemoteConfig's two loads over a world whose analytics service a test
// drives frame by frame: the cached values at creation, the fresh ones once.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/GameConstants.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "engine/core/Objects.h"
#include "engine/store/AppPaths.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/RemoteConfig.h"
#include "RecordingAnalytics.h"

namespace {

using GC = GameConstants;

// Runs RemoteConfig inside a headless engine with a recording analytics service whose values and
// ready flag the tests set by hand. Creating the component applies whatever the preference store
// holds; the first frame that finds the service ready applies the fresh values, caches them, sets
// isLoad and raises onRemoteConfigLoad. Tests therefore install the service before creating the
// component and change the ready flag between frames. The tunables are static, so each new engine
// has to bring them back to their defaults.
RemoteConfig* Create() { return engine::GameObject::New("RemoteConfig")->AddComponent<RemoteConfig>(); }

TEST(RemoteConfigLifecycle, FirstLaunchDefaultsThenOneFreshLoadInTheReadyFrame) {
  engine::testing::HeadlessEngine app;
  online_test::RecordingAnalytics& service = online_test::RecordingAnalytics::Install();
  service.remote = {{"ISCLLAPI", "1"}, {"DBSPEED", "7"}, {"TPGSCSA", "2.5"}, {"CHACU", "https://x.example.com/b"}};
  RemoteConfig* config = Create();
  // The service already holds other values, but it is not ready, so creation has to leave the
  // defaults in force.
  EXPECT_EQ(GC::ISCLLAPI, 0);
  EXPECT_FLOAT_EQ(GC::DBSPEED, 6.25f);
  EXPECT_EQ(GC::TPGSCSA, 2);
  EXPECT_EQ(GC::CHACU, "");
  EXPECT_EQ(GC::COUNTRYNCA, "CN");
  EXPECT_EQ(GC::maColor, (engine::Color{160 / 255.0f, 221 / 255.0f, 1, 1}));
  EXPECT_FALSE(config->isLoad);
  EXPECT_TRUE(app.logs().Contains("RemoteConfig: cached values applied"));
  int handled = 0;
  const engine::Subscription listening = config->onRemoteConfigLoad.Add([&] {
    ++handled;
    EXPECT_EQ(GC::ISCLLAPI, 1) << "handlers run after the tunables were written";
  });
  app.RunFrames(4);
  EXPECT_FALSE(config->isLoad);
  EXPECT_EQ(handled, 0);
  EXPECT_FALSE(engine::PreferenceStore::Default().HasKey("DBSPEED")) << "nothing is cached while not ready";

  service.ready = true;
  // One frame is enough: readiness is noticed and the values, the cache, isLoad and the event are
  // all done within it.
  app.RunFrame();
  EXPECT_TRUE(config->isLoad);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(GC::ISCLLAPI, 1);
  EXPECT_FLOAT_EQ(GC::DBSPEED, 7);
  EXPECT_EQ(GC::TPGSCSA, 2) << "a whole-number key configured as 2.5 keeps the tunable";
  // The cache keeps the text as the service sent it, even where the tunable refused it, so a
  // stored value can differ from the one in force.
  EXPECT_EQ(engine::PreferenceStore::Default().GetString("TPGSCSA"), "2.5");
  EXPECT_EQ(GC::CHACU, "https://x.example.com/b");
  EXPECT_TRUE(app.logs().Contains("RemoteConfig: fresh values applied"));

  service.remote["DBSPEED"] = "9";
  app.RunFrames(5);
  EXPECT_FLOAT_EQ(GC::DBSPEED, 7) << "later values wait for the next launch";
  EXPECT_EQ(handled, 1);
}

TEST(RemoteConfigLifecycle, ASecondLaunchStartsFromTheFirstLaunchsValues) {
  // The process id separates parallel runs and the counter separates repeats within one process,
  // so no run starts from another's cache.
  static std::atomic<int> made = 0;
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                       ("remote-config-launches-" + std::to_string(getpid()) + "-" +
                                        std::to_string(made++));
  std::filesystem::create_directories(folder);
  {
    engine::testing::HeadlessEngine app;
    // Set before Create, so that the cached values are read from and written to this test's
    // folder.
    engine::AppPaths::SetPersistentDataPath(folder);
    online_test::RecordingAnalytics& service = online_test::RecordingAnalytics::Install();
    service.remote = {{"ISCLLAPI", "1"}, {"DBSPEED", "7"}, {"COUNTRYNCA", "VN"}};
    service.ready = true;
    Create();
    app.RunFrames(2);
    // Puts the cached values on disk while this world still exists; the folder is what the two
    // launches share.
    engine::PreferenceStore::Default().Save();
  }
  {
    engine::testing::HeadlessEngine app;
    engine::AppPaths::SetPersistentDataPath(folder);
    online_test::RecordingAnalytics::Install();  // never ready
    // Without this check, the 1 seen after Create could be a static left over from the first
    // launch instead of a value read from the cache.
    ASSERT_EQ(GC::ISCLLAPI, 0) << "a new world starts from the defaults";
    RemoteConfig* config = Create();
    EXPECT_EQ(GC::ISCLLAPI, 1);
    EXPECT_FLOAT_EQ(GC::DBSPEED, 7);
    EXPECT_EQ(GC::COUNTRYNCA, "VN");
    app.RunFrames(10);
    EXPECT_FALSE(config->isLoad);
    EXPECT_EQ(engine::PreferenceStore::Default().GetString("DBSPEED"), "7");
  }
  // The overload taking an error code does not throw, so a failed cleanup cannot fail the test.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

TEST(RemoteConfigLifecycle, ASecondInstanceLeavesTheFirstOnesStateAlone) {
  engine::testing::HeadlessEngine app;
  online_test::RecordingAnalytics& service = online_test::RecordingAnalytics::Install();
  service.ready = true;
  RemoteConfig* first = Create();
  int handled = 0;
  const engine::Subscription listening = first->onRemoteConfigLoad.Add([&] { ++handled; });
  app.RunFrame();
  ASSERT_TRUE(first->isLoad);
  // The service is still ready, so a duplicate that survived would load again and show up in the
  // log counts below.
  engine::GameObject::New("Later")->AddComponent<RemoteConfig>();
  engine::GameObject::New("Later still")->AddComponent<RemoteConfig>();
  app.RunFrame();
  EXPECT_EQ(RemoteConfig::ins.get(), first);
  EXPECT_TRUE(first->isLoad);
  EXPECT_EQ(engine::Find("Later"), nullptr);
  EXPECT_EQ(handled, 1) << "the later one raised nothing";
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, "RemoteConfig: fresh values applied"), 1);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, "RemoteConfig: cached values applied"), 1);
  // Raised by hand to prove that removing the duplicates did not detach the first one's handler:
  // the count goes from 1 to 2.
  first->onRemoteConfigLoad.Invoke();
  EXPECT_EQ(handled, 2) << "the handlers stay attached";
}

TEST(RemoteConfigLifecycle, ThePlayStateTakesTheFreshDefaultDifficultyOnce) {
  engine::testing::HeadlessEngine app;
  online_test::RecordingAnalytics& service = online_test::RecordingAnalytics::Install();
  service.remote = {{"DGDMODE", "2"}};
  RegisterGameScenes();
  // Builds both the level controller and the remote configuration, as the assertion below
  // confirms; the test adds neither itself.
  GameProcessObject::Create(true);
  LevelController* level = LevelController::ins.get();
  ASSERT_TRUE(level && RemoteConfig::ins);
  EXPECT_EQ(level->gameDifficultMode, Difficulty::normal);
  app.RunFrames(3);
  service.ready = true;
  app.RunFrame();
  // DGDMODE starts at 1, which matches normal; the fresh "2" turns the mode to hard in the same
  // frame that loads it.
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hard);
  // A player's later choice is not overwritten by any later frame.
  level->gameDifficultMode = Difficulty::easy;
  service.remote["DGDMODE"] = "3";
  app.RunFrames(5);
  EXPECT_EQ(level->gameDifficultMode, Difficulty::easy);
}

}  // namespace
