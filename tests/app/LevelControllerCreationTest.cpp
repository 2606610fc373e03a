// What creating the kept play state starts: the analytics service with the
// deployment's keys (never shown anywhere), and the character-test catalogue.
#include <gtest/gtest.h>

#include "engine/scene/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/services/Analytics.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/AnalyticsHub.h"
#include "PlayStateFixture.h"

using namespace play_state_test;

namespace {

// The cast is to a reference, so if another analytics service were installed it would throw
// std::bad_cast and fail the test at once.
engine::LocalAnalytics& Local() { return dynamic_cast<engine::LocalAnalytics&>(engine::Analytics::Get()); }

// A file that cannot be opened gives an empty text and no error, so a caller that checks for
// something absent must also find something present.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(LevelControllerCreation, AnalyticsStartsWithTheDeploymentKeysAndNeverShowsThem) {
  const char* gameKey = "game-key-7f3a2e";
  const char* secretKey = "secret-key-9c1d44";
  // Both variables are in place before the play state is made, because that is when the keys are
  // picked up: the service is still uninitialized just before it.
  ScopedEnv game("GAME_ANALYTICS_GAME_KEY", gameKey);
  ScopedEnv secret("GAME_ANALYTICS_SECRET_KEY", secretKey);
  engine::testing::HeadlessEngine app;
  EXPECT_FALSE(Local().initialized());
  MakePlayState(MakeWeeks(1, 1));
  AnalyticsHub::Instance().GameProgress().OnCollectedAchievement("started");

  EXPECT_TRUE(Local().initialized());
  EXPECT_TRUE(Local().hasGameKeys());
  for (const auto& line : app.logs().lines()) {
    EXPECT_EQ(line.text.find(gameKey), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(secretKey), std::string::npos) << line.text;
  }
  const std::string events = ReadFile(Local().eventsPath());
  // Finding the event proves that the file was written and read; without it the two absence checks
  // below would also pass on an empty text.
  EXPECT_NE(events.find("OnCollectedAchievement:started"), std::string::npos);
  EXPECT_EQ(events.find(gameKey), std::string::npos);
  EXPECT_EQ(events.find(secretKey), std::string::npos);
  // Name and value are joined, so one search catches a key stored as either.
  for (const auto& key : Store().Keys()) {
    const std::string text = key + "=" + Store().GetString(key);
    EXPECT_EQ(text.find(gameKey), std::string::npos) << text;
    EXPECT_EQ(text.find(secretKey), std::string::npos) << text;
  }
}

TEST(LevelControllerCreation, WithoutKeysAnalyticsRunsOffline) {
  ScopedEnv game("GAME_ANALYTICS_GAME_KEY", "");
  ScopedEnv secret("GAME_ANALYTICS_SECRET_KEY", "secret-only");
  engine::testing::HeadlessEngine app;
  MakePlayState(MakeWeeks(1, 1));
  EXPECT_TRUE(Local().initialized());
  // Being initialized and having keys are separate states: the service still comes up and logs
  // that it runs offline.
  EXPECT_FALSE(Local().hasGameKeys());
  EXPECT_TRUE(app.logs().Contains("started offline"));
}

TEST(LevelControllerCreation, AMissingCharacterTestCatalogueLeavesItEmpty) {
  engine::testing::HeadlessEngine app;
  // A content folder without the game's own "SongDataCharacterTest".
  const auto previousRoot = engine::Resources::contentRoot();
  // The root is swapped just around the creation, which is when the catalogue is looked up, and
  // put back before the first check can fail.
  engine::Resources::set_contentRoot(app.dataFolder());
  LevelController* level = MakePlayState(MakeWeeks(1, 1));
  engine::Resources::set_contentRoot(previousRoot);
  EXPECT_EQ(level->songDataCharacterTest, nullptr);
  // The mode takes its list from the null catalogue, so the switch has to cope with null and leave
  // no songs of the former list behind.
  level->SetGameMode(GameMode::CharacterTest);
  EXPECT_TRUE(level->listSong.empty());
}
