/*
 * Starts a RemoteConfig component on a headless engine and checks what a local remote_config.json
 * turns into. Each test writes the file first, then adds the component, then runs three frames,
 * since the values are read only after that. A value ends up in two places: the typed one in
 * GameConstants and its text in the PreferenceStore under the same key. Tests that assert a
 * built-in value before the load rely on a new engine starting from the defaults.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/RemoteConfig.h"

namespace {

// One row: the JSON text to load and the four constants expected afterwards, in the order TUTOSID,
// IGTSGIFT, OBOXT, ISOPNINTU.
struct Case {
  const char* name;
  const char* remote;
  std::string tutorialSong;
  int gift;
  float window;
  int passed;
};

class RemoteConfigFirstLaunch : public ::testing::TestWithParam<Case> {};

TEST_P(RemoteConfigFirstLaunch, TheFirstLaunchTunablesTakeTheRemoteValuesThatRead) {
  const Case& c = GetParam();
  engine::testing::HeadlessEngine app;
  // The stream is a temporary that closes at the end of this statement, so the whole text is on
  // disk before the component is added.
  std::ofstream(app.dataFolder() / "remote_config.json") << c.remote;
  auto* config = engine::GameObject::New("Remote")->AddComponent<RemoteConfig>();
  app.RunFrames(3);
  // Without this, the two rows that expect defaults would also pass if nothing had been loaded.
  ASSERT_TRUE(config->isLoad);
  EXPECT_EQ(GameConstants::TUTOSID, c.tutorialSong);
  EXPECT_EQ(GameConstants::IGTSGIFT, c.gift);
  EXPECT_FLOAT_EQ(GameConstants::OBOXT, c.window);
  EXPECT_EQ(GameConstants::ISOPNINTU, c.passed);
}

// The values in the first row all differ from the defaults, which are an empty song, 1, 1.5 and 1.
// In the second, "wide" is no number and "1.5" is no whole number, so both keep their defaults.
// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, RemoteConfigFirstLaunch,
    ::testing::Values(
        Case{"AllFour", R"({"TUTOSID": "tutorial", "IGTSGIFT": "0", "OBOXT": "2.5", "ISOPNINTU": 0})", "tutorial", 0,
             2.5f, 0},
        Case{"UnreadableKeepTheDefaults", R"({"OBOXT": "wide", "ISOPNINTU": "1.5"})", "", 1, 1.5f, 1},
        Case{"AbsentKeepTheDefaults", R"({"ETLSD": 1})", "", 1, 1.5f, 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(RemoteConfigFirstLaunchCache, AnAppliedValueIsCachedUnderItsKey) {
  engine::testing::HeadlessEngine app;
  std::ofstream(app.dataFolder() / "remote_config.json") << R"({"OBOXT": "2.5"})";
  engine::GameObject::New("Remote")->AddComponent<RemoteConfig>();
  app.RunFrames(3);
  EXPECT_EQ(engine::PreferenceStore::Default().GetString("OBOXT"), "2.5");
}

TEST(RemoteConfigSongLists, TheSongOptionSwitchTakesItsRemoteValue) {
  engine::testing::HeadlessEngine app;
  std::ofstream(app.dataFolder() / "remote_config.json") << R"({"CSONGOE": 1})";
  // Shows that the 1 found later comes from the file.
  ASSERT_EQ(GameConstants::CUSTOM_SONG_OPTION_ENABLE, 0);
  engine::GameObject::New("Remote")->AddComponent<RemoteConfig>();
  app.RunFrames(3);
  EXPECT_EQ(GameConstants::CUSTOM_SONG_OPTION_ENABLE, 1);
  // The JSON number 1 is cached as the text "1".
  EXPECT_EQ(engine::PreferenceStore::Default().GetString("CSONGOE"), "1");
}

// The support screen's links and the contact notice's countries are remote.
TEST(RemoteConfigSupport, TheLinksAndTheNoticeCountriesTakeTheirRemoteValues) {
  engine::testing::HeadlessEngine app;
  std::ofstream(app.dataFolder() / "remote_config.json")
      << R"({"CSTTU": "https://short.example.com/rb", "COUNTRYNCA": "VN,TH", "CSFBU": "https://social.example.com/x"})";
  engine::GameObject::New("Remote")->AddComponent<RemoteConfig>();
  app.RunFrames(3);
  EXPECT_EQ(GameConstants::CSTTU, "https://short.example.com/rb");
  EXPECT_EQ(GameConstants::COUNTRYNCA, "VN,TH");
  EXPECT_EQ(GameConstants::CSFBU, "https://social.example.com/x");
  // The country list is cached whole, as one text with its comma.
  EXPECT_EQ(engine::PreferenceStore::Default().GetString("COUNTRYNCA"), "VN,TH");
}

// The game applies a chosen stage and music only as far as this switch
// allows (1 both, 2 the stage, 3 the music); an unreadable value keeps the
// built-in one, stages only (the unusable text is still cached).
TEST(RemoteConfigCustomContent, TheChosenStageAndMusicSwitchTakesItsRemoteValue) {
  struct Switch {
    const char* remote;
    int32_t value;
    std::string cached;
  };
  for (const Switch& c : {Switch{R"({"CUSTOMMOS": 1})", 1, "1"}, Switch{R"({"CUSTOMMOS": "3"})", 3, "3"},
                          Switch{R"({"CUSTOMMOS": "both"})", 2, "both"}}) {
    SCOPED_TRACE(c.remote);
    // A new engine for each row puts the switch back to 2; otherwise the 1 from the first row
    // would fail the assertion in the second.
    engine::testing::HeadlessEngine app;
    std::ofstream(app.dataFolder() / "remote_config.json") << c.remote;
    ASSERT_EQ(GameConstants::CUSTOM_MAP_OR_SONG_ENABLE, 2);
    engine::GameObject::New("Remote")->AddComponent<RemoteConfig>();
    app.RunFrames(3);
    EXPECT_EQ(GameConstants::CUSTOM_MAP_OR_SONG_ENABLE, c.value);
    EXPECT_EQ(engine::PreferenceStore::Default().GetString("CUSTOMMOS"), c.cached);
  }
}

}  // namespace
