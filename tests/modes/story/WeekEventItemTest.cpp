// Week event rows: what a week row and a reward row show at each stage of
// the event, their track slots, reward items and connectors, and the tap of
// a ready reward row.
#include <gtest/gtest.h>

#include "EventFixture.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "modes/story/EventController.h"
#include "save/PlayerDataPrefs.h"

using namespace event_test;
using engine::LogLevel;

namespace {

// Weeks 0, 1 and 2 with two songs each.
std::shared_ptr<SongData> ThreeWeeks() { return MakeEvent({2, 2, 2}); }

}  // namespace

// The row stands for week 1 in each case, and only the play state's current week and the received
// mark change around it. A week row glows when the current week equals its own, and shows as
// finished once the current week is 2 or 3. A reward row glows and carries a button when the
// current week is past 1 and the reward is not yet received. A received reward stays finished even
// with the current week back at 0.
TEST(WeekEventItem, EachStageOfTheEventShowsItsLook) {
  enum Kind { Week, Rewards };
  struct Case {
    const char* stage;
    int currentWeek;
    Kind kind;
    bool received;
    bool glow, finished, button;
  };
  // Rows of week 1 in an event of weeks 0..2.
  const Case cases[] = {
      {"week ahead", 0, Week, false, false, false, false},
      {"week to play", 1, Week, false, true, false, false},
      {"week finished", 2, Week, false, false, true, false},
      {"week past the last", 3, Week, false, false, true, false},
      {"rewards not earned", 1, Rewards, false, false, false, false},
      {"rewards ready", 2, Rewards, false, true, false, true},
      {"rewards received", 2, Rewards, true, false, true, false},
      {"rewards ready past the last", 3, Rewards, false, true, false, true},
      {"received, event started again", 0, Rewards, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    // Declared before the event and the row, so it outlives the shared event pointer at the end of
    // each pass, and each case starts with an engine of its own.
    engine::testing::HeadlessEngine app;
    auto event = ThreeWeeks();
    EventPlayState(event, c.currentWeek);
    // The mark has to be in place before SetData, because the look is read straight after it with
    // no frame run in between.
    if (c.received) event->eventData.MarkWeekReceived(1);
    WeekEventItem* row = MakeRow(c.kind == Week ? WeekEventItemType::week : WeekEventItemType::reward);
    // A week row takes one setting, dereferenced here because week 1 exists in the event. A reward
    // row takes the result of the reward lookup as it is.
    if (c.kind == Week)
      row->SetData(*event->eventData.GetWeekSetting(1));
    else
      row->SetData(event->eventData.GetWeekReward(1));
    EXPECT_EQ(Shown(row->gGlow), c.glow);
    EXPECT_EQ(Shown(row->gFinished), c.finished);
    // What counts is that the component exists, so a reward row that is not ready must have no
    // button at all, not a disabled one.
    EXPECT_EQ(row->GetComponent<engine::Button>() != nullptr, c.button);
  }
}

// Three songs leave the fourth slot hidden, and five songs fill the four slots with the first
// four, so "Song 0-4" appears nowhere.
TEST(WeekEventItem, AWeekRowShowsItsNameDifficultyAndUpToFourSongs) {
  struct Case {
    int songs;
    Difficulty difficulty;
    const char* shownDifficulty;
    std::vector<std::string> slots;  // "" for a hidden slot
  };
  const Case cases[] = {
      {3, Difficulty::hard, "HARD", {"Song 0-0", "Song 0-1", "Song 0-2", ""}},
      {5, Difficulty::hell, "HELL", {"Song 0-0", "Song 0-1", "Song 0-2", "Song 0-3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.songs);
    engine::testing::HeadlessEngine app;
    auto event = MakeEvent({c.songs, 1});
    // Replaces the generated setting of week 0 before the row reads it. The mixed-case name shows
    // that the row puts it in capitals itself.
    event->eventData.listWeekSetting[0] = Setting(0, "Opening Night", c.difficulty);
    EventPlayState(event, 0);
    WeekEventItem* row = MakeRow(WeekEventItemType::week);
    row->SetData(*event->eventData.GetWeekSetting(0));
    EXPECT_EQ(row->txtName->text, "OPENING NIGHT");
    EXPECT_EQ(row->txtHardMode->text, c.shownDifficulty);
    // Stops the test here if the row kept no setting, since the next line dereferences it.
    ASSERT_TRUE(row->weekSetting);
    EXPECT_EQ(row->weekSetting->index, 0);
    for (size_t j = 0; j < 4; ++j) {
      engine::Text* slot = row->listTxtTrackName[j].get();
      EXPECT_EQ(slot->gameObject()->activeSelf(), !c.slots[j].empty()) << j;
      // The text is compared for shown slots only; what a hidden slot still holds does not matter.
      if (!c.slots[j].empty()) {
        EXPECT_EQ(slot->text, c.slots[j]);
      }
    }
  }
}

// Labels and icons must follow the order of the reward list, one child of the holder for each
// reward.
TEST(WeekEventItem, RewardItemsCarryTheirKindLabelsAndIcons) {
  engine::testing::HeadlessEngine app;
  auto event = ThreeWeeks();
  auto& rewards = event->eventData.listEventReward;
  // Takes the place of the rewards MakeEvent produced. The third one has its kind cast from the
  // number 9 and is expected to be labelled HERO.
  rewards = {Reward(1, EventRewardType::Companion, "c"), Reward(1, EventRewardType::ArrowTheme, "a"),
             Reward(1, static_cast<EventRewardType>(9), "odd"), Reward(1, EventRewardType::OpponentCharacter, "op")};
  EventPlayState(event, 0);
  WeekEventItem* row = MakeRow(WeekEventItemType::reward);
  row->SetData(event->eventData.GetWeekReward(1));
  EXPECT_EQ(ItemLabels(*row), (std::vector<std::string>{"COMPANION", "ARROW", "HERO", "OPPONENT"}));
  // The loop below dereferences children 0 to 3, so a wrong count has to end the test first.
  ASSERT_EQ(row->tRewardHolder->childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* item = row->tRewardHolder->GetChild(i)->gameObject();
    EXPECT_TRUE(item->activeSelf());
    EXPECT_EQ(item->GetComponent<engine::Image>()->sprite, rewards[i].rewardIcon) << i;
  }
  EXPECT_EQ(row->listReward.size(), 4u);
}

// Each case makes three separate rows for the same week: a reward row, a week row, and a
// reward-kind row filled with week data. Comparing them shows that the connector depends on both
// the row's kind and the data it was given.
TEST(WeekEventItem, OnlyTheLastWeeksRewardRowEndsWithoutAConnector) {
  struct Case {
    WeekEventItemType type;
    int week;
    bool next;
  };
  // Weeks 0..2: the reward row of week 2 ends the list. A week row always
  // shows its connector; a reward-kind row set up as a week shows it only
  // for the week before the last.
  const Case cases[] = {
      {WeekEventItemType::reward, 0, true}, {WeekEventItemType::reward, 1, true},
      {WeekEventItemType::reward, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.week);
    engine::testing::HeadlessEngine app;
    auto event = ThreeWeeks();
    EventPlayState(event, 0);
    WeekEventItem* rewards = MakeRow(c.type);
    rewards->SetData(event->eventData.GetWeekReward(c.week));
    EXPECT_EQ(Shown(rewards->gNext), c.next);
    WeekEventItem* week = MakeRow(WeekEventItemType::week);
    week->SetData(*event->eventData.GetWeekSetting(c.week));
    EXPECT_TRUE(Shown(week->gNext));
    WeekEventItem* rewardKindWeek = MakeRow(WeekEventItemType::reward);
    rewardKindWeek->SetData(*event->eventData.GetWeekSetting(c.week));
    // The last week is 2, so the week before it is 1: weeks 0 and 2 expect no connector here.
    EXPECT_EQ(Shown(rewardKindWeek->gNext), c.week == 1);
  }
}

// The same row is tapped twice, first with no screen and then with one. The second tap must open
// the panel, show both rewards of week 0, mark them received and unlock their characters.
TEST(WeekEventItem, AReadyRowsTapHandsItsWholeListToTheScreen) {
  engine::testing::HeadlessEngine app;
  auto event = ThreeWeeks();
  // Added behind the reward week 0 already has, which gives the list of two that the panel must
  // show in this order.
  event->eventData.listEventReward.push_back(Reward(0, EventRewardType::Companion, "friend"));
  LevelController* level = EventPlayState(event, 1);
  // Stores the same week the play state holds. The assertion after the screen's first frame relies
  // on the current week still being 1, which keeps week 0's reward ready.
  play_state_test::Store().SetInt("Festcurrent-week-unlock", 1);
  WeekEventItem* row = MakeRow(WeekEventItemType::reward);
  row->SetData(event->eventData.GetWeekReward(0));
  engine::Button* button = row->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);

  // No screen yet: the tap does nothing.
  button->onClick.Invoke();
  // The tap without a screen leaves exactly one warning and must not use up the reward, or the
  // second tap would have nothing to hand over.
  EXPECT_EQ(app.logs().Count(LogLevel::Warning, std::string(WeekEventItem::kNoControllerWarning)), 1);
  EXPECT_FALSE(event->eventData.listEventReward[0].IsReceived(kEventId));

  // A screen whose reward-received panel is a row of its own.
  WeekEventItem* panel = MakeRow(WeekEventItemType::reward);
  panel->gameObject()->SetActive(false);
  // The panel is assigned inside the builder, so the controller already has it when its held hooks
  // run.
  auto* screen = app.world().BuildWithHooksHeld([&] {
    auto* controller = engine::GameObject::New("EventController")->AddComponent<EventController>();
    controller->gRewardReceive = panel;
    return controller;
  });
  app.RunFrame();  // the screen starts
  ASSERT_EQ(level->currentWeek, 1);
  // SetData is not called again after the screen appears, so the row has to find the screen at the
  // moment of the tap.
  button->onClick.Invoke();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(ItemLabels(*panel), (std::vector<std::string>{"HERO", "COMPANION"})) << "the whole list";
  EXPECT_TRUE(event->eventData.listEventReward[0].IsReceived(kEventId));
  // The companion is unlocked under the "GF-" prefix and the hero under an empty one, so the
  // prefix follows the reward's kind.
  EXPECT_TRUE(PlayerDataPrefs::IsCharacterUnlocked("GF-", "friend"));
  EXPECT_TRUE(PlayerDataPrefs::IsCharacterUnlocked("", "hero0"));
  (void)screen;
}
