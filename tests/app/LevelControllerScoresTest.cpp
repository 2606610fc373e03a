// The play state's running scores, stored bests, the one-time conversion of
// old week bests and the week-clear coins.
#include <gtest/gtest.h>

#include <functional>

#include "app/GameConstants.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "PlayStateFixture.h"
#include "save/PlayerDataPrefs.h"

using namespace play_state_test;
using engine::LogLevel;

// Each AddScore call feeds three bests at once: the song's own, the week's and the mode's running
// total. The week total belongs to the week held in weekScoreWeek, while currentScore runs on
// across weeks until the next StartGame.
TEST(LevelControllerScores, SongsOfOneWeekAddUpAndEachBestIsKept) {
  engine::testing::HeadlessEngine app;
  LevelController* level = MakePlayState(MakeWeeks(2, 2));
  level->StartGame(GameMode::FreePlay, "s0-0", false);
  level->AddScore(100);
  EXPECT_EQ(level->weekScore, 100) << "the first score starts the week";
  EXPECT_EQ(level->weekScoreWeek, 0);
  level->NextSong();
  level->AddScore(50);

  // Both songs belong to week 0, so the totals are 100 + 50 = 150, while the per-song bests stay
  // apart at 100 and 50.
  EXPECT_EQ(level->weekScore, 150);
  EXPECT_EQ(level->currentScore, 150);
  EXPECT_EQ(Store().GetInt("high_score_FreePlay_week-w0"), 150);
  EXPECT_EQ(Store().GetInt("high_score_FreePlay_mode-story"), 150);
  EXPECT_EQ(Store().GetInt("high_score_FreePlay_s0-0"), 100);
  EXPECT_EQ(Store().GetInt("high_score_FreePlay_s0-1"), 50);

  level->NextSong();  // week 1
  // weekScoreWeek still holds 0 here although the current song is in week 1. That mismatch makes
  // AddScore start the week at 30 instead of adding up to 180.
  level->AddScore(30);
  EXPECT_EQ(level->weekScore, 30) << "a new week starts its own total";
  EXPECT_EQ(level->weekScoreWeek, 1);
  EXPECT_EQ(level->currentScore, 180) << "the run goes on";
  EXPECT_EQ(Store().GetInt("high_score_FreePlay_week-w1"), 30);
  EXPECT_EQ(Store().GetInt("high_score_FreePlay_mode-story"), 180);

  // A new start must zero currentScore. If 180 were carried over, 180 + 60 = 240 would replace the
  // stored mode best that the last check expects to stay at 180.
  level->StartGame(GameMode::FreePlay, "s0-0", false);
  level->AddScore(60);
  EXPECT_EQ(Store().GetInt("high_score_FreePlay_s0-0"), 100) << "a lower score keeps the best";
  EXPECT_EQ(Store().GetInt("high_score_FreePlay_mode-story"), 180);
}

TEST(LevelControllerScores, BotPlayAndAMissingSongKeepNothing) {
  engine::testing::HeadlessEngine app;
  LevelController* level = MakePlayState(MakeWeeks(1, 2));
  level->StartGame(GameMode::FreePlay, "s0-0", false);
  // Taken after creation and StartGame, so that keys those two write are not counted against
  // AddScore.
  const auto before = Store().Keys();

  level->isBotPlay = true;
  level->AddScore(100);
  EXPECT_EQ(level->currentScore, 0);
  EXPECT_EQ(level->weekScore, 0);
  EXPECT_EQ(Store().Keys(), before);

  level->isBotPlay = false;
  // The list has two songs, so 7 lies outside it. AddScore has to warn and leave before it touches
  // a total, which is why weekScoreWeek keeps -1, its value while no week has been scored.
  level->currentSongId = 7;
  level->AddScore(100);
  EXPECT_EQ(app.logs().Count(LogLevel::Warning, "AddScore"), 1);
  EXPECT_EQ(level->currentScore, 0);
  EXPECT_EQ(level->weekScoreWeek, -1);
  EXPECT_EQ(Store().Keys(), before);
}

// The event id is put in front of the last part of the key with no separator: EventTest and song
// e0 give EventTeste0. The week and mode bests are built the same way, which keeps one event's
// bests apart from another's.
TEST(LevelControllerScores, AnEventsBestsCarryItsId) {
  engine::testing::HeadlessEngine app;
  auto events = MakeCatalogue({MakeSong("e0", 0, "ew0")});
  events->eventData.eventId = "EventTest";
  LevelController* level = MakePlayState(MakeWeeks(1, 1), events);
  level->EnterEventMode();
  level->StartGame(GameMode::EventMode, "e0", false);
  level->AddScore(70);
  EXPECT_EQ(Store().GetInt("high_score_EventMode_EventTestmode-story"), 70);
  EXPECT_EQ(Store().GetInt("high_score_EventMode_EventTestweek-ew0"), 70);
  EXPECT_EQ(Store().GetInt("high_score_EventMode_EventTeste0"), 70);
  EXPECT_FALSE(Store().HasKey("high_score_EventMode_e0"));
}

// GetHighScore returns the larger of the score passed in and the stored best. The mode picks the
// key: story mode reads the run's best and ignores the song id, free play reads the best of that
// song.
TEST(LevelControllerScores, TheBestShownIsTheRunInStoryAndTheSongElsewhere) {
  engine::testing::HeadlessEngine app;
  LevelController* level = MakePlayState(MakeWeeks(1, 1));
  Store().SetInt("high_score_StoryMode_mode-story", 777);
  Store().SetInt("high_score_FreePlay_x", 300);
  // The mode is set directly, without StartGame. No song called x exists in the catalogue, so the
  // answer comes from the stored keys alone.
  level->gameMode = GameMode::StoryMode;
  EXPECT_EQ(level->GetHighScore(0, "x"), 777);
  EXPECT_EQ(level->GetHighScore(900, "x"), 900);
  level->gameMode = GameMode::FreePlay;
  EXPECT_EQ(level->GetHighScore(0, "x"), 300);
}

// Older keys name a week by its number, newer ones by its id. Creation carries the values over,
// keeping the higher of the two, and then sets a flag so that it happens once.
TEST(LevelControllerScores, OldWeekBestsMoveToTheWeekIdOnce) {
  engine::testing::HeadlessEngine app;
  // The store must be filled before MakePlayState, because the conversion runs during creation.
  Store().SetInt("high_score_StoryMode_week-0", 500);
  Store().SetInt("high_score_StoryModeNoteUp_week-1", 40);
  Store().SetInt("high_score_StoryModeNoteUp_week-w1", 90);  // already higher under the id
  LevelController* first = MakePlayState(MakeWeeks(2, 1));

  EXPECT_EQ(Store().GetInt("high_score_StoryMode_week-w0"), 500);
  EXPECT_EQ(Store().GetInt("high_score_StoryModeNoteUp_week-w1"), 90);
  EXPECT_FALSE(Store().HasKey("high_score_StoryMode_week-w1")) << "nothing to move";
  EXPECT_EQ(Store().GetInt("IsConvertHighScoreOldToNew"), 1);

  // The old key is raised above the converted 500, so a second conversion would show up as 900
  // under the week id.
  Store().SetInt("high_score_StoryMode_week-0", 900);
  engine::DestroyImmediate(first->gameObject());
  const auto keys = Store().Keys();
  MakePlayState(MakeWeeks(2, 1));
  EXPECT_EQ(Store().GetInt("high_score_StoryMode_week-w0"), 500) << "a second creation writes nothing";
  EXPECT_EQ(Store().Keys(), keys);
}

// Without a catalogue there are no week ids to move the bests to. Setting the flag at that point
// would strand the 500 under its old key, so the flag stays unset until a creation that has weeks.
TEST(LevelControllerScores, WithoutWeeksTheConversionWaits) {
  engine::testing::HeadlessEngine app;
  Store().SetInt("high_score_StoryMode_week-0", 500);
  LevelController* empty = MakePlayState(nullptr);
  EXPECT_FALSE(Store().HasKey("IsConvertHighScoreOldToNew"));
  engine::DestroyImmediate(empty->gameObject());

  MakePlayState(MakeWeeks(1, 1));
  EXPECT_EQ(Store().GetInt("high_score_StoryMode_week-w0"), 500);
}

// The week bonus adds up the chosen difficulty's bonus of each song, and -1 stands for the default
// bonus. With the default of 8 that is 10 + 8 + 5 = 23, and with 20 it is 10 + 20 + 5 = 35. Only a
// coin switch of exactly 0 stops the payment.
TEST(LevelControllerScores, ClearingAWeekPaysItsCoinBonuses) {
  struct Case {
    const char* name;
    std::function<void()> configure;
    int coins;
  };
  const Case cases[] = {
      {"defaults", [] {}, 23},
      {"other default bonus", [] { GameConstants::NCOINBESWC = 20; }, 35},
      {"coin system off", [] { GameConstants::IS_COIN_SYSTEM_ENABLED = 0; }, 0},
      {"coin system negative still pays", [] { GameConstants::IS_COIN_SYSTEM_ENABLED = -1; }, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs the constants back at their defaults: the last one expects 23 again, after
    // an earlier case set the default bonus to 20.
    engine::testing::HeadlessEngine app;
    c.configure();
    auto catalogue = MakeWeeks(2, 3);
    const int hardBonuses[] = {10, -1, 5};
    // With three songs per week, the first three entries are exactly week 0, the week being
    // cleared.
    for (int i = 0; i < 3; ++i) {
      catalogue->listSong[i]->numCoinBonusHard = hardBonuses[i];
      catalogue->listSong[i]->numCoinBonusNormal = 1000;  // not the chosen difficulty
    }
    LevelController* level = MakePlayState(catalogue);
    level->StartGame(GameMode::StoryMode, "s0-0", false);
    level->gameDifficultMode = Difficulty::hard;
    level->AddScore(100);
    const int coinsBefore = PlayerDataPrefs::GetCoin();

    // Asking for the bonus must not pay it. The balance was read before this call, so a payment
    // here would double the difference checked after ClearWeek.
    EXPECT_EQ(level->GetCoinBonusWhenClearWeek(), c.coins);
    level->ClearWeek();
    EXPECT_EQ(PlayerDataPrefs::GetCoin() - coinsBefore, c.coins);
    EXPECT_EQ(level->weekScore, 0);
    EXPECT_EQ(level->weekScoreWeek, -1);
    EXPECT_EQ(level->currentScore, 100) << "the run total stays";
  }
}
