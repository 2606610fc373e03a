// The play state of a boot straight into a scene: the game scene plays
// "song1" when no song is named (not the catalogue's first, the tutorial),
// a named song wins, other scenes start nothing, and an unknown song
// changes nothing. A boot into the start-up scene holds bot play over every
// later scene load.
#include <gtest/gtest.h>

#include <string>

#include "PlayStateFixture.h"
#include "app/BootPlayState.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

using play_state_test::IdOf;
using play_state_test::MakeCatalogue;
using play_state_test::MakePlayState;
using play_state_test::MakeSong;

TEST(BootPlayState, TheGameSceneWithoutASongPlaysSong1OnTheGivenDifficultyInFreePlay) {
  struct Case {
    const char* scene;
    const char* song;
    bool applied;
    const char* current;  // the current song after the boot
    int currentScore;     // 0 once a game has started, else as it was
  };
  const Case cases[] = {
      {"Game", "", true, "song1", 0},
      {"Game", "song2", true, "song2", 0},
      {"Home", "", true, "tutorial", 5},
      {"Home", "song2", true, "song2", 0},
      {"Game", "nope", false, "tutorial", 5},
  };
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine app;
    LevelController* level =
        MakePlayState(MakeCatalogue({MakeSong("tutorial", 0), MakeSong("song1", 1), MakeSong("song2", 1)}));
    level->SetGameMode(GameMode::StoryMode);
    level->SetGameMode(GameMode::FreePlay);
    level->currentScore = 5;
    const std::string what = std::string(c.scene) + " with \"" + c.song + "\"";
    ASSERT_EQ(IdOf(level->GetCurrentSong()), "tutorial") << what << ": the catalogue's first";

    EXPECT_EQ(BootPlayState::Apply(*level, c.scene, c.song, Difficulty::hard, true), c.applied) << what;
    EXPECT_EQ(IdOf(level->GetCurrentSong()), c.current) << what;
    EXPECT_EQ(level->currentScore, c.currentScore) << what;
    EXPECT_EQ(level->gameMode, GameMode::FreePlay) << what;
    EXPECT_EQ(level->gameDifficultMode, Difficulty::hard) << what;
    EXPECT_TRUE(level->isBotPlay) << what;
  }
}

TEST(BootPlayState, HeldBotPlayComesBackWithEverySceneLoadOnlyInItsWorld) {
  for (const bool held : {true, false}) {
    engine::testing::HeadlessEngine app;
    engine::SceneRegistry::Register("Next", [] {});
    engine::Subscription holding;
    if (held) holding = BootPlayState::HoldBotPlay();
    LevelController* level = MakePlayState(MakeCatalogue({MakeSong("song1", 1)}));
    EXPECT_FALSE(level->isBotPlay) << "until a scene loads";
    ASSERT_TRUE(app.LoadScene("Next"));
    EXPECT_EQ(level->isBotPlay, held);
    level->ResetCustomSong();  // a screen's reset, as a song row's play button does
    ASSERT_TRUE(app.LoadScene("Next"));
    EXPECT_EQ(level->isBotPlay, held) << "held: " << held;
  }
}

}  // namespace
