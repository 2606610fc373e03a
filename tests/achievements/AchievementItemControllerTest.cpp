// One row of the achievement center, made by the real "ModeSelect2" list:
// its lock, blur and progress bar, its reward lines under each custom
// switch, and where a tap on it leads (free-play search, story week or
// nowhere), with the missing-song case.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../app/PlayStateFixture.h"
#include "../app/SceneFlowFixture.h"
#include "AchievementFixture.h"
#include "AchievementProbe.h"
#include "achievements/AchievementCenterController.h"
#include "achievements/AchievementItemController.h"
#include "achievements/AchievementListController.h"
#include "achievements/GeneralAchievement.h"
#include "achievements/filters/GameModeFilter.h"
#include "achievements/filters/NoneVolatineCountableFilter.h"
#include "achievements/filters/SongFilter.h"
#include "achievements/filters/StoryModeWeekFilter.h"
#include "achievements/filters/WeekFilter.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/testing/LogCapture.h"
#include "save/IAchievementStore.h"
#include "save/StoreRegistry.h"
#include "select/ModeSelectController.h"
#include "select/ModeSelectScene.h"

using namespace scene_flow_test;
using achievement_test::SongById;
using achievement_test::Probe;

namespace {

// Where a tap leaves its search request. The value is "search_" followed by the song's name, not
// its id.
constexpr const char* kSearchKey = "LevelSelect2subScene";

std::shared_ptr<RewardData> Reward(RewardType type, std::string description) {
  auto reward = std::make_shared<RewardData>();
  reward->rewardType = type;
  reward->description = std::move(description);
  return reward;
}

// The remote switches as a test sets them, restored afterwards.
struct Switches {
  // Takes the current values when built and puts them back when destroyed, so they are restored
  // even if a failed assertion leaves the test early.
  Switches() : rewards(GameConstants::IS_REWARD_ACHIEVEMENT_ENABLED), custom(GameConstants::CUSTOM_MAP_OR_SONG_ENABLE) {}
  ~Switches() {
    GameConstants::IS_REWARD_ACHIEVEMENT_ENABLED = rewards;
    GameConstants::CUSTOM_MAP_OR_SONG_ENABLE = custom;
  }
  int32_t rewards, custom;
};

TEST(AchievementRewardText, OneLinePerRewardTheSwitchAllows) {
  // A world sets the tunables to their defaults.
  engine::testing::HeadlessEngine app;
  // Declared after the engine, so it records the defaults that the engine has just set.
  Switches keep;
  const std::vector<std::shared_ptr<RewardData>> two{Reward(RewardType::UNLOCK_BACKGROUND, "Background: night stage"),
                                                     Reward(RewardType::UNLOCK_NOTE, "A new note theme")};
  struct Case {
    int rewardSwitch, custom;
    std::vector<std::shared_ptr<RewardData>> rewards;
    std::string text;
  };
  // Under custom value 3 the word "Background" is replaced wherever it stands, so "Background and
  // Background" changes twice, even in a note reward. Under 0 or 5 a background line is left out,
  // and when no line remains the "Reward:" heading goes too, leaving an empty text. With the
  // reward switch at 0 the text is empty whatever the rewards are.
  const std::vector<Case> cases{
      {1, 1, two, "Reward:\nBackground: night stage\nA new note theme"},
      {1, 2, two, "Reward:\nBackground: night stage\nA new note theme"},
      {1, 3, two, "Reward:\ncustom music of song: night stage\nA new note theme"},
      {1, 0, two, "Reward:\nA new note theme"},
      // Neither kind is granted under an unknown value, so neither is listed.
      {1, 5, two, "Reward:\nA new note theme"},
      {1, 0, {Reward(RewardType::UNLOCK_BACKGROUND, "Background: night stage")}, ""},
      {1, 5, {Reward(RewardType::UNLOCK_MUSIC_SONG, "A song")}, ""},
      {1, 3, {Reward(RewardType::UNLOCK_NOTE, "Background and Background")},
       "Reward:\ncustom music of song and custom music of song"},
      {0, 2, two, ""},
      {1, 2, {}, ""},
  };
  for (const Case& c : cases) {
    GameConstants::IS_REWARD_ACHIEVEMENT_ENABLED = c.rewardSwitch;
    GameConstants::CUSTOM_MAP_OR_SONG_ENABLE = c.custom;
    EXPECT_EQ(AchievementItemController::RewardText(c.rewards), c.text)
        << "rewards " << c.rewardSwitch << ", custom " << c.custom << ", " << c.rewards.size() << " rewards";
  }
}

class AchievementRow : public SceneFlowWorld {
 protected:
  void SetUp() override {
    SceneFlowWorld::SetUp();
    // The scenes are registered and the play state gets its songs before "ModeSelect2" is loaded,
    // so the screen comes up with a complete song list.
    ModeSelectScene::Register();
    RegisterFlowScene("LevelSelect2");
    auto one = play_state_test::MakeSong("song1", 1);
    one->songName = "Song One";
    auto two = play_state_test::MakeSong("song2", 2);
    two->songName = "Song Two";
    level = play_state_test::MakePlayState(play_state_test::MakeCatalogue({one, two}));
    level->PrepareListSong(level->songData);
    EXPECT_TRUE(app.LoadScene("ModeSelect2"));
    app.RunFrame();
    screen = dynamic_cast<ModeSelectController*>(SceneController::ins.get());
    // A fatal failure in SetUp keeps the test body from running, so the tests can use screen and
    // list without checking them.
    ASSERT_NE(screen, nullptr);
    screen->achievement->Show();
    list = screen->achievement->achievementListController.get();
  }

  AchievementItemController* Row(std::shared_ptr<IAchievement> achievement) {
    AchievementItemController* row = list->BindToUI(std::move(achievement));
    EXPECT_NE(row, nullptr);
    return row;
  }
  // A reference that is not set counts as not shown, so it is tested before the object is asked.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  // Counts over the whole analytics file, so the number only grows within a test. Callers compare
  // it before and after a tap.
  int FreePlayOpened() {
    int count = 0;
    for (const std::string& event : DesignEvents()) count += event == "INavigationMenu:click:FreePlay";
    return count;
  }

  LevelController* level = nullptr;
  ModeSelectController* screen = nullptr;
  AchievementListController* list = nullptr;
};

TEST_F(AchievementRow, LockBlurAndProgressFollowTheCollectedFlagAndTheTarget) {
  struct Case {
    bool collected;
    AchievementProgress progress;
    bool bar;
    float fill;
    std::string detail;
  };
  // The fill is current over target, held at 1: 3 of 10 gives 0.3, while 12 of 10 gives 1.0 and
  // the text still reads "12 / 10". A target of 0 shows no bar, and neither does a collected
  // achievement, whatever its progress.
  const std::vector<Case> cases{
      {false, {3, 10}, true, 0.3f, "3 / 10"},
      {false, {12, 10}, true, 1.0f, "12 / 10"},
      {false, {0, 0}, false, 0, ""},
      {true, {3, 10}, false, 0, ""},
  };
  for (const Case& c : cases) {
    auto probe = Probe("a", "A title", "A text");
    probe->collected = c.collected;
    probe->progress = c.progress;
    AchievementItemController* row = Row(probe);
    SCOPED_TRACE(c.detail + (c.collected ? " collected" : ""));
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->txtTitle->text, "A title");
    EXPECT_EQ(row->txtContent->text, "A text");
    EXPECT_EQ(Shown(row->locked), !c.collected);
    EXPECT_EQ(Shown(row->blur), !c.collected);
    EXPECT_EQ(Shown(row->progressContainer), c.bar);
    // Fill and text are checked only when the bar shows; behind a hidden bar they carry no
    // promise.
    if (c.bar) {
      EXPECT_FLOAT_EQ(row->progress->fillAmount(), c.fill);
      EXPECT_EQ(row->txtProgressDetail->text, c.detail);
    }
  }
}

TEST_F(AchievementRow, ASecondIconOnlyForAnAvatarAchievement) {
  auto plain = Probe("plain");
  AchievementItemController* row = Row(plain);
  EXPECT_FALSE(Shown(engine::Ref<engine::GameObject>(row->secondaryIcon->gameObject())));
  // The second icon must not even be asked for when the achievement is not an avatar one.
  EXPECT_EQ(plain->secondaryIconReads, 0);
  auto avatar = Probe("avatar");
  avatar->avatar = true;
  row = Row(avatar);
  EXPECT_TRUE(row->secondaryIcon->gameObject()->activeSelf());
  EXPECT_EQ(avatar->secondaryIconReads, 1);
}

// Wraps one target in a counting filter. Calling it on its own result gives two levels, which
// tests how deep a tap looks for a song.
std::shared_ptr<NoneVolatineCountableFilter> Counting(FilterPtr target) {
  auto filter = std::make_shared<NoneVolatineCountableFilter>();
  filter->count = 3;
  filter->targets = {std::move(target)};
  return filter;
}

std::shared_ptr<GameModeFilter> Mode(GameMode mode, bool played) {
  auto filter = std::make_shared<GameModeFilter>();
  filter->gameMode = mode;
  filter->playedInMode = played;
  return filter;
}

enum class Opens { FreePlay, Story, Nothing };

TEST_F(AchievementRow, ATapLeadsWhereTheAchievementIsEarned) {
  struct Case {
    std::string name;
    std::vector<FilterPtr> filters;
    Opens opens;
    std::optional<std::string> search;  // the stored search request, if any
    int week = 0;
  };
  // A song is found directly or under one counter, but two counters down it is not, so free play
  // opens without a search. Story week 5 wins over the plain week 2 listed before it. Story mode
  // without a week opens with week 0, and a story filter with playedInMode false leads to free
  // play. Another played mode opens nothing.
  const std::vector<Case> cases{
      {"song filter", {SongById("song1")}, Opens::FreePlay, "search_Song One"},
      {"song filter under a counter", {Counting(SongById("song2"))}, Opens::FreePlay, "search_Song Two"},
      {"song filter two counters down", {Counting(Counting(SongById("song1")))}, Opens::FreePlay, std::nullopt},
      {"no song filter", {}, Opens::FreePlay, std::nullopt},
      {"story week 5 over week 2", {WeekFilter::Create(2), StoryModeWeekFilter::Create(5)}, Opens::Story, std::nullopt,
       5},
      {"story mode played, no week", {Mode(GameMode::StoryMode, true)}, Opens::Story, std::nullopt, 0},
      {"story mode not played", {Mode(GameMode::StoryMode, false)}, Opens::FreePlay, std::nullopt},
      {"another mode", {Mode(GameMode::TwoJiver, true)}, Opens::Nothing, std::nullopt},
      {"missing song", {SongById("nope")}, Opens::FreePlay, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one store, level and screen, so what an earlier tap wrote is cleared first
    // or it would pass for this tap's result.
    play_state_test::Store().DeleteKey(kSearchKey);
    // Week 3 is in none of the cases, so a week left alone can be told from one set to 5 or to 0.
    level->currentWeek = 3;
    screen->isSelecting = false;
    screen->subScreen.clear();
    level->SetGameMode(GameMode::StoryMode);
    const int freePlayBefore = FreePlayOpened();

    auto achievement = std::make_shared<GeneralAchievement>();
    achievement->id = "tap";
    achievement->filters = c.filters;
    Row(achievement)->OnClick();

    const bool storedSearch = play_state_test::Store().HasKey(kSearchKey);
    // Checks that the key exists as well as its value, so a search stored where none is expected
    // fails too.
    EXPECT_EQ(storedSearch, c.search.has_value());
    if (c.search) {
      EXPECT_EQ(play_state_test::Store().GetString(kSearchKey, ""), *c.search);
    }
    // The difference across this tap is at most one, so opening free play twice would fail.
    EXPECT_EQ(FreePlayOpened() - freePlayBefore, c.opens == Opens::FreePlay ? 1 : 0);
    EXPECT_EQ(screen->subScreen, c.opens == Opens::Story ? "StoryMode" : "");
    // A story tap always writes the week, even 0 when no filter names one. Other taps must leave
    // the 3.
    EXPECT_EQ(level->currentWeek, c.opens == Opens::Story ? c.week : 3);
  }
}

TEST_F(AchievementRow, AMissingSongWarnsAndACollectedRowDoesNothing) {
  engine::testing::LogCapture logs;
  auto missing = std::make_shared<GeneralAchievement>();
  missing->id = "missing";
  missing->filters = {SongById("nope")};
  Row(missing)->OnClick();
  // The warning names both the achievement and the song id it could not find, and comes once per
  // tap.
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "Achievement missing: song nope not found"), 1);

  // The first tap may have left the screen busy. Clearing this makes sure the second tap is
  // refused for being collected and not for that.
  screen->isSelecting = false;
  const int before = FreePlayOpened();
  auto collected = std::make_shared<GeneralAchievement>();
  collected->id = "done";
  collected->filters = {SongById("song1")};
  // The flag is set before the row is bound, so the row sees a collected achievement from the
  // start.
  StoreRegistry::Instance().GetAchievementStore().SetCollected("done");
  Row(collected)->OnClick();
  EXPECT_EQ(FreePlayOpened(), before);
  // Covers both taps: the missing song stored no search, and neither did the collected row,
  // although its song exists.
  EXPECT_FALSE(play_state_test::Store().HasKey(kSearchKey));
}

// Outside mode select a tap is refused before it writes anything: no search
// and no week is left behind for the next visit.
TEST_F(AchievementRow, ATapWhileAnotherSceneControllerIsActiveWritesAndOpensNothing) {
  struct Case {
    std::string name;
    std::vector<FilterPtr> filters;
  };
  // One case for each thing a tap can write, the search text and the week, so both are shown to
  // come after the check of the active scene.
  const std::vector<Case> cases{
      {"free play with a song", {SongById("song1")}},
      {"story week 5", {StoryModeWeekFilter::Create(5)}},
  };
  auto* other = app.world().BuildWithHooksHeld(
      [] { return engine::GameObject::New("Other")->AddComponent<FlowController>(); });
  // Building the second controller must make it the active one. Otherwise the taps below would run
  // as in mode select and prove nothing.
  ASSERT_EQ(SceneController::ins.get(), other);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so the single warning expected at the end belongs to this tap
    // alone.
    engine::testing::LogCapture logs;
    level->currentWeek = 3;
    auto achievement = std::make_shared<GeneralAchievement>();
    achievement->id = "away";
    achievement->filters = c.filters;
    // Row is still bound through the mode-select list, which stays alive; only the active
    // controller has changed.
    const int before = FreePlayOpened();
    Row(achievement)->OnClick();
    EXPECT_FALSE(play_state_test::Store().HasKey(kSearchKey));
    EXPECT_EQ(level->currentWeek, 3);
    EXPECT_EQ(FreePlayOpened(), before);
    EXPECT_EQ(level->gameMode, GameMode::StoryMode);
    EXPECT_TRUE(screen->subScreen.empty());
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning,
                         "Achievement away: the scene controller is not the mode-select screen"), 1);
  }
}

}  // namespace
