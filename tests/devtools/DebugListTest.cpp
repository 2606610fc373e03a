// The developer commands as the console runs them: the table of lines and
// their effects on the play state and the stores, the argument errors, the
// side swap in and out of a game, and the test objects hidden at scene
// begin. A world without DebugList has no command at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameMode.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "devtools/DebugList.h"
#include "devtools/InGameDebugAddToScreen.h"
#include "devtools/ScreenShotStore2.h"
#include "engine/core/GameObject.h"
#include "engine/services/DebugConsole.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"
#include "engine/time/WallClock.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/StageContent.h"
#include "save/IProfileStore.h"
#include "save/IProgressStore.h"
#include "save/PlayerDataPrefs.h"
#include "save/StoreRegistry.h"

namespace {

using engine::DebugConsole;
using engine::LogLevel;
using engine::testing::HeadlessEngine;
using engine::testing::LogCapture;

engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

WeekInfo Week(int32_t week, std::string id) {
  WeekInfo info;
  info.week = week;
  info.weekId = std::move(id);
  return info;
}

// A world whose developer commands are registered (the first frame), with
// a play state holding weeks 0..6 and a second entry of week 2.
class DebugListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    level_ = engine::GameObject::New("Level")->AddComponent<LevelController>();
    for (int week = 0; week <= 6; ++week) level_->weeksInfo.push_back(Week(week, "w" + std::to_string(week)));
    // Placed right after the first entry of week 2, giving w0, w1, w2, w2-again, w3 and so on.
    // Entries and week numbers no longer line up from there, so a command that used the number as
    // an index would mark the wrong weeks.
    level_->weeksInfo.insert(level_->weeksInfo.begin() + 3, Week(2, "w2-again"));
    // Brings the command list into the world. The commands are registered when a frame runs, so
    // the frame below must come before a test runs any line.
    DebugList::Instance();
    app_.RunFrame();
  }

  HeadlessEngine app_;
  // Owned by the engine's world, not by the fixture.
  LevelController* level_ = nullptr;
};

TEST_F(DebugListTest, RegistersTheNineCommandsInOrderWithTheirDescriptions) {
  std::vector<std::string> words, descriptions;
  for (const auto& command : DebugConsole::Commands()) {
    words.push_back(command.word);
    descriptions.push_back(command.description);
  }
  // The order is checked as well as the words, and the three descriptions below are taken by
  // position: kc first, dct at index 5, dgpp last.
  EXPECT_EQ(words, (std::vector<std::string>{"kc", "uw", "un", "sc", "uac", "dct", "drt", "dsc", "dgpp"}));
  EXPECT_EQ(descriptions.front(), "Khong chet");
  EXPECT_EQ(descriptions[5], "Debug Change Time");
  EXPECT_EQ(descriptions.back(), "Debug Get PlayerPref");
}

TEST_F(DebugListTest, KcSwitchesNoDeathOnFromZeroUpAndOffBelowZero) {
  const struct {
    const char* line;
    // The rows alternate so that each line must change the flag the row before left. The last one
    // leaves it off, which matters because notDie is static and outlives the test.
    bool on;
  } cases[] = {{"kc 0", true}, {"kc -1", false}, {"kc 1", true}, {"kc -7", false}};
  for (const auto& c : cases) {
    EXPECT_TRUE(DebugConsole::Run(c.line)) << c.line;
    EXPECT_EQ(GameController::notDie, c.on) << c.line;
  }
}

TEST_F(DebugListTest, UwAndUnMarkTheWeeksUpToTheLastThroughTheFirstEntryOfEachNumber) {
  const struct {
    const char* line;
    GameMode mode, other;
  } cases[] = {{"uw 3", GameMode::StoryMode, GameMode::StoryModeNoteUp},
               {"un 3", GameMode::StoryModeNoteUp, GameMode::StoryMode}};
  for (const auto& c : cases) {
    // Each command starts from an empty store; otherwise the weeks marked by uw would make the
    // check of the other mode fail for un.
    Store().DeleteAll();
    ASSERT_TRUE(DebugConsole::Run(c.line));
    for (int week = 0; week <= 6; ++week) {
      const std::string id = "w" + std::to_string(week);
      // The last week is included: for 3, weeks 0 to 3 are completed and unlocked, 4 to 6 are
      // neither.
      EXPECT_EQ(PlayerDataPrefs::IsWeekCompleted(c.mode, id), week <= 3) << c.line << " " << id;
      EXPECT_EQ(PlayerDataPrefs::IsWeekUnlocked(c.mode, id), week <= 3) << c.line << " " << id;
      // The two story modes keep separate progress, so not even week 0 may open in the mode the
      // command does not name.
      EXPECT_FALSE(PlayerDataPrefs::IsWeekUnlocked(c.other, id)) << c.line << " " << id;
    }
    EXPECT_FALSE(PlayerDataPrefs::IsWeekCompleted(c.mode, "w2-again")) << "only the first entry of week 2";
  }
  IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
  // The store still holds the result of the last row, un 3; uw is checked below from a cleared
  // store.
  EXPECT_EQ(profile.GetNoteUpWeekUnlock(), 3);
  EXPECT_EQ(Store().GetInt("WeekComplete-w1-StoryModeNoteUp"), 1);

  Store().DeleteAll();
  ASSERT_TRUE(DebugConsole::Run("uw 3"));
  EXPECT_EQ(profile.GetCurrentWeekUnlock(), 3);
  EXPECT_EQ(Store().GetInt("WeekComplete-w3-StoryMode"), 1);
  EXPECT_EQ(Store().GetInt("WeekUnlock-w3-StoryMode"), 1);

  // The highest last week ends at once and marks every week of the table.
  Store().DeleteAll();
  // A 32-bit counter can never pass 2147483647, so a loop running up to the given number would not
  // end. The work has to be bounded by the weeks in the table.
  ASSERT_TRUE(DebugConsole::Run("un 2147483647"));
  // The number is stored as given and not cut down to 6, the highest week in the table.
  EXPECT_EQ(profile.GetNoteUpWeekUnlock(), 2147483647);
  for (int week = 0; week <= 6; ++week)
    EXPECT_TRUE(PlayerDataPrefs::IsWeekCompleted(GameMode::StoryModeNoteUp, "w" + std::to_string(week))) << week;
  EXPECT_FALSE(PlayerDataPrefs::IsWeekCompleted(GameMode::StoryModeNoteUp, "w2-again"));
}

// The counts (the coins, the last week) are 0 or more: a negative one is a
// bad argument, and what is stored stays.
TEST_F(DebugListTest, ACountBelowZeroIsABadArgumentAndChangesNothing) {
  // The rows are one sequence, as the balance carries over: a refused line must leave the coins of
  // the row before. "dsc 0" is accepted but "dsc -0" is refused, so the minus sign alone is enough
  // for a refusal. 2147483647 is the largest int and is stored; one more does not fit and is
  // refused.
  const struct {
    const char* line;
    bool runs;
    int coins;  // the balance after the line
  } cases[] = {{"dsc 500", true, 500},           {"dsc -1", false, 500}, {"dsc -2147483648", false, 500},
               {"dsc 0", true, 0},               {"dsc -0", false, 0},   {"dsc 2147483647", true, 2147483647},
               {"dsc 2147483648", false, 2147483647}};
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_EQ(DebugConsole::Run(c.line), c.runs) << c.line;
    EXPECT_EQ(Store().GetInt("PlayerCoin"), c.coins) << c.line;
    // Cuts off "dsc " to get the argument, which the warning must repeat as typed.
    const std::string refusal = "Bad argument for dsc: " + std::string(c.line).substr(4);
    EXPECT_EQ(log.Count(LogLevel::Warning, refusal), c.runs ? 0 : 1) << c.line;
  }
  IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
  // Sets a known state, week 0 alone completed, so that the refused lines have something they
  // could spoil.
  ASSERT_TRUE(DebugConsole::Run("uw 0"));
  for (const char* line : {"uw -1", "un -1", "uw -2147483648"}) {
    LogCapture log;
    EXPECT_FALSE(DebugConsole::Run(line)) << line;
    // The expected text stops at the minus sign, so one string serves all three numbers.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Bad argument for " + std::string(line).substr(0, 2) + ": -"), 1) << line;
  }
  EXPECT_EQ(profile.GetCurrentWeekUnlock(), 0);
  EXPECT_TRUE(PlayerDataPrefs::IsWeekCompleted(GameMode::StoryMode, "w0"));
  EXPECT_FALSE(PlayerDataPrefs::IsWeekCompleted(GameMode::StoryMode, "w1"));
}

TEST_F(DebugListTest, UacUnlocksEveryChallenge) {
  ASSERT_TRUE(DebugConsole::Run("uac"));
  // The raw key and the progress store are both read, to show that the store takes its answer from
  // what the command wrote.
  EXPECT_EQ(Store().GetInt("UnlockAllChallengeKey"), 1);
  EXPECT_TRUE(StoreRegistry::Instance().GetProgressStore().IsAllUnlocked());
}

TEST_F(DebugListTest, DctStoresADayFirstMomentAsTicksFromNowAndRefusesOtherForms) {
  // The offset is measured from now, so the clock must stand still for an exact number to be
  // expected.
  engine::WallClock::Fake({2024, 3, 1, 0, 0, 0});
  LogCapture log;
  ASSERT_TRUE(DebugConsole::Run("dct 05/03/2024 14:30:00"));
  // From 1 March 00:00 to 5 March 14:30 is 4 days, 14 hours and 30 minutes: 110 hours and 1800
  // seconds, or 397800 seconds. A tick is 100 nanoseconds, hence the factor of ten million.
  const int64_t seconds = (4 * 24 + 14) * 3600 + 30 * 60;
  EXPECT_EQ(Store().GetString(PlayerDataPrefs::kDebugOffsetTimeKey), std::to_string(seconds * 10'000'000LL))
      << "5 March, not 3 May";
  // One line for each way to fail: year first, seconds left out, and a day that no month has.
  for (const char* refused : {"dct 2024/03/05 14:30:00", "dct 05/03/2024 14:30", "dct 32/01/2024 10:00:00"}) {
    // A marker value, so that a refused line that still wrote something would show.
    Store().SetString(PlayerDataPrefs::kDebugOffsetTimeKey, "kept");
    log.Clear();
    DebugConsole::Run(refused);
    EXPECT_EQ(Store().GetString(PlayerDataPrefs::kDebugOffsetTimeKey), "kept") << refused;
    EXPECT_EQ(log.Count(LogLevel::Warning, "is not a date and time of the form dd/MM/yyyy HH:mm:ss"), 1) << refused;
  }
  ASSERT_TRUE(DebugConsole::Run("drt"));
  EXPECT_TRUE(Store().HasKey(PlayerDataPrefs::kDebugOffsetTimeKey));
  // The fallback "none" would come back if the key were missing, so this tells a reset that stores
  // a value from one that removes the key.
  EXPECT_EQ(Store().GetString(PlayerDataPrefs::kDebugOffsetTimeKey, "none"), "");
  // The faked time is global and would otherwise reach the tests that run after this one.
  engine::WallClock::Unfake();
}

TEST_F(DebugListTest, DscStoresTheCoinsAsGivenAndDgppLogsTheThreeTypesInOrder) {
  ASSERT_TRUE(DebugConsole::Run("dsc 20"));
  EXPECT_EQ(Store().GetInt("PlayerCoin"), 20);
  LogCapture log;
  ASSERT_TRUE(DebugConsole::Run("dgpp never-set"));
  std::vector<std::string> lines;
  for (const auto& line : log.lines())
    if (line.level == LogLevel::Info) lines.push_back(line.text);
  // The command does not know a key's type, so it reads the key as int, float and string in turn.
  // A key that was never set gives the zero values and no error.
  EXPECT_EQ(lines, (std::vector<std::string>{"(int)never-set=0", "(float)never-set=0", "(string)never-set="}));
  log.Clear();
  ASSERT_TRUE(DebugConsole::Run("dgpp PlayerCoin"));
  EXPECT_TRUE(log.Contains("(int)PlayerCoin=20"));
}

TEST_F(DebugListTest, UnknownWordsAndBadArgumentsAreLoggedAndRunNothing) {
  LogCapture log;
  // The rows cover an unknown word, an argument that is no number, a missing one, one too large
  // for an int, an argument given to a command that takes none, and a word in the wrong case.
  const struct {
    const char* line;
    const char* warning;
  } cases[] = {{"xyz", "Unknown command: xyz"},
               {"kc abc", "Bad argument for kc: abc"},
               {"kc", "Bad argument for kc: "},
               {"kc 99999999999", "Bad argument for kc: 99999999999"},
               {"sc now", "Bad argument for sc: now"},
               {"KC 0", "Unknown command: KC"}};
  for (const auto& c : cases) {
    // Reset before each line, so that a refused kc that still switched the flag on would be seen.
    GameController::notDie = false;
    log.Clear();
    EXPECT_FALSE(DebugConsole::Run(c.line)) << c.line;
    EXPECT_EQ(log.Count(LogLevel::Warning, c.warning), 1) << c.line;
    EXPECT_FALSE(GameController::notDie) << c.line;
    EXPECT_FALSE(level_->isSwapCharacter) << c.line;
  }
}

TEST_F(DebugListTest, ScOutsideAGameFlipsOnlyTheFlagAndInAGameSwapsTheSidesBackAndForth) {
  // No GameStatic exists yet, so there is no game to reach and the flag is all that can change.
  // The second run puts it back to false for the part below.
  ASSERT_TRUE(DebugConsole::Run("sc"));
  EXPECT_TRUE(level_->isSwapCharacter);
  ASSERT_TRUE(DebugConsole::Run("sc"));
  EXPECT_FALSE(level_->isSwapCharacter);

  engine::GameObject* stageObject = engine::GameObject::New("Stage");
  MapData* stage = StageContent::Fill(*stageObject);
  auto* game = engine::GameObject::New("Game")->AddComponent<GameController>();
  game->mapData = engine::Ref<MapData>(stage);
  auto* statics = engine::GameObject::New("Statics")->AddComponent<GameStatic>();
  // This link is what puts the command in a game: from GameStatic to the controller, and from
  // there to the stage whose players are swapped.
  statics->gameController = engine::Ref<GameController>(game);
  Character* hero = stage->myPlayer.get();
  Character* rival = stage->opPlayer.get();
  // Both must exist, since two null players would pass every comparison below without a swap.
  ASSERT_TRUE(hero && rival);

  ASSERT_TRUE(DebugConsole::Run("sc"));
  EXPECT_TRUE(level_->isSwapCharacter);
  // No frame runs after the command, so the swap must be done when Run returns.
  EXPECT_EQ(stage->myPlayer.get(), rival);
  EXPECT_EQ(stage->opPlayer.get(), hero);
  ASSERT_TRUE(DebugConsole::Run("sc"));
  EXPECT_FALSE(level_->isSwapCharacter);
  EXPECT_EQ(stage->myPlayer.get(), hero);
  EXPECT_EQ(stage->opPlayer.get(), rival);
}

TEST(DebugList, HidesItsTestObjectsAtSceneBeginAndLogsItsCommandsOnce) {
  HeadlessEngine app;
  LogCapture log;
  std::vector<engine::GameObject*> objects;
  for (const char* name : {"a", "b", "c"}) objects.push_back(engine::GameObject::New(name));
  auto* list = engine::GameObject::New("Debug")->AddComponent<DebugList>();
  // The objects must be in the list before the first frame, as hiding them is done at scene begin.
  for (auto* object : objects) list->listTestGameObject.emplace_back(object);
  list->gameObject()->AddComponent<InGameDebugAddToScreen>();
  list->gameObject()->AddComponent<ScreenShotStore2>();
  app.RunFrames(2);
  for (auto* object : objects) EXPECT_FALSE(object->activeSelf()) << object->name();
  // Two frames have run, so a count of 1 shows that the commands are not registered again in the
  // second. The other two developer components on the same object add no such line either.
  EXPECT_EQ(log.Count(LogLevel::Info, "DebugList: 9 commands registered"), 1);
}

TEST(DebugList, AWorldWithoutItHasNoCommand) {
  HeadlessEngine app;
  LogCapture log;
  app.RunFrame();
  // The console is reached through static calls, so this also requires that commands from the
  // worlds of earlier tests are gone.
  EXPECT_TRUE(DebugConsole::Commands().empty());
  EXPECT_FALSE(DebugConsole::Run("kc 0"));
  EXPECT_TRUE(log.Contains("Unknown command: kc"));
  EXPECT_FALSE(GameController::notDie);
}

}  // namespace
