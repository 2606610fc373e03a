// Week event data: the week look-ups, the received flag per week and event,
// and the item unlocks by reward kind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EventFixture.h"
#include "catalogue/CatalogueContent.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "save/PlayerDataPrefs.h"

using namespace event_test;

namespace {

// Checks how week event data finds its rewards and settings, and what receiving a week writes.
// Events are mostly assembled in code, then queried or marked received, and the outcome is read
// back through the default preference store as raw keys and through PlayerDataPrefs. The exact key
// spellings are part of the contract here, since saved progress is found by them. The last two
// tests take their data from parsed JSON and from the built-in event catalogue instead.
engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

std::vector<std::string> RewardIds(const std::vector<EventReward>& rewards) {
  std::vector<std::string> ids;
  for (const auto& reward : rewards) ids.push_back(reward.rewardId);
  return ids;
}

// Week 10 has two rewards with one of week 3 between them, and week 3 has two settings with week
// 10's between them. A look-up by list position, or one that stops at the first reward, therefore
// gives a wrong answer.
EventData TwoWeekEvent() {
  EventData event;
  event.eventId = kEventId;
  event.listEventReward = {Reward(10, EventRewardType::MyCharacter, "a"), Reward(3, EventRewardType::MyCharacter, "b"),
                           Reward(10, EventRewardType::OpponentCharacter, "c")};
  event.listWeekSetting = {Setting(3, "first three", Difficulty::easy), Setting(10, "ten", Difficulty::hard),
                           Setting(3, "second three", Difficulty::hell)};
  return event;
}

}  // namespace

TEST(EventData, LooksUpAWeeksRewardsAndItsFirstSetting) {
  engine::testing::HeadlessEngine app;
  const EventData event = TwoWeekEvent();
  struct Case {
    int week;
    std::vector<std::string> rewards;
    std::string setting;  // "" for none
  };
  // Rewards come back in list order, so week 10 gives a then c and skips b. Week 3 has two
  // settings and yields the earlier one. Weeks 4 and -1 match nothing and give an empty list and
  // no setting rather than an error.
  const Case cases[] = {
      {10, {"a", "c"}, "ten"}, {3, {"b"}, "first three"}, {4, {}, ""}, {-1, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.week);
    EXPECT_EQ(RewardIds(event.GetWeekReward(c.week)), c.rewards);
    const auto setting = event.GetWeekSetting(c.week);
    EXPECT_EQ(setting ? setting->weekName : "", c.setting);
  }
}

TEST(EventData, ReceivingAWeekFlagsEveryRewardOfThatWeekInThatEventOnly) {
  engine::testing::HeadlessEngine app;
  const EventData event = TwoWeekEvent();
  event.MarkWeekReceived(10);
  // The key joins the event id, "_reward_" and the week number, so there is one flag for the whole
  // week, shared by its rewards a and c.
  EXPECT_EQ(Store().GetInt("Fest_reward_10", 0), 1);
  EXPECT_FALSE(Store().HasKey("Fest_reward_3"));
  for (const EventReward& reward : event.listEventReward) {
    SCOPED_TRACE(reward.rewardId);
    // A reward holds its week but not its event, so the caller passes the event id. With week 10
    // received, a and c answer true and b, of week 3, answers false.
    EXPECT_EQ(reward.IsReceived(kEventId), reward.weekIndex == 10);
    EXPECT_FALSE(reward.IsReceived("Other")) << "flags of events never mix";
  }
  // The unlock is stored under a prefix chosen by the reward's kind: none for MyCharacter, "OP-"
  // for OpponentCharacter.
  EXPECT_TRUE(PlayerDataPrefs::IsCharacterUnlocked("", "a"));
  EXPECT_TRUE(PlayerDataPrefs::IsCharacterUnlocked("OP-", "c"));
  EXPECT_FALSE(PlayerDataPrefs::IsCharacterUnlocked("", "b"));

  event.MarkWeekReceived(10);  // again: the same values
  EXPECT_EQ(Store().GetInt("Fest_reward_10", 0), 1);
  event.MarkWeekReceived(7);  // no rewards: nothing
  EXPECT_FALSE(Store().HasKey("Fest_reward_7"));
}

TEST(EventData, EachKindUnlocksUnderItsPrefix) {
  engine::testing::HeadlessEngine app;
  EventData event;
  event.eventId = kEventId;
  // All four rewards share week 2, so a single call has to unlock every one of them. The cast
  // makes a kind outside the named ones.
  event.listEventReward = {Reward(2, EventRewardType::Companion, "c"), Reward(2, EventRewardType::ArrowTheme, "a"),
                           Reward(2, static_cast<EventRewardType>(7), "odd"),
                           Reward(2, EventRewardType::OpponentCharacter, "op")};
  event.MarkWeekReceived(2);
  // The key is prefix, then "UnlockCharacter", then the reward id: "GF-" and "c" give
  // "GF-UnlockCharacterc".
  EXPECT_EQ(Store().GetInt("GF-UnlockCharacterc", 0), 1);
  EXPECT_EQ(Store().GetInt("NOTE-UnlockCharactera", 0), 1);
  EXPECT_EQ(Store().GetInt("UnlockCharacterodd", 0), 1) << "an unknown kind unlocks like MyCharacter";
  EXPECT_EQ(Store().GetInt("OP-UnlockCharacterop", 0), 1);
  EXPECT_EQ(Store().GetInt("Fest_reward_2", 0), 1);
}

TEST(EventData, ARewardCountsOneUnlessTheCatalogueSaysOtherwise) {
  engine::testing::HeadlessEngine app;
  EXPECT_EQ(EventReward{}.number, 1);
  // The first reward leaves out its number and keeps the default of 1, while the second gives 3.
  // The second has no rewardId, which must not make the parse fail.
  auto data = SongData::FromJson(nlohmann::json::parse(R"({"listSong": [{"id": "x"}], "eventData": {
      "eventId": "E", "listEventReward": [{"weekIndex": 0, "rewardId": "r"}, {"weekIndex": 0, "number": 3}]}})"));
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->eventData.listEventReward.size(), 2u);
  EXPECT_EQ(data->eventData.listEventReward[0].number, 1);
  EXPECT_EQ(data->eventData.listEventReward[1].number, 3);
}

TEST(EventData, TheBuiltInEventHasTwoWeeksWithTheirRewardsAndIcons) {
  engine::testing::HeadlessEngine app;
  auto data = engine::Resources::Load<SongData>(CatalogueContent::kEventCatalogue);
  ASSERT_NE(data, nullptr);
  const EventData& event = data->eventData;
  EXPECT_EQ(event.eventId, "EventWeek");
  // Sizes are asserted rather than expected because the lines after them index into the list.
  ASSERT_EQ(data->listSong.size(), 2u);
  EXPECT_EQ(data->listSong[1]->id, "tutorial");
  EXPECT_EQ(data->listSong[1]->weekId, "event-week2");
  EXPECT_EQ(data->listSong[1]->week, 1);
  // Event weeks count from 0, so the song with week 1 belongs to "event-week2" and its setting is
  // named "Event Week Two".
  EXPECT_EQ(RewardIds(event.GetWeekReward(0)), std::vector<std::string>{"event-hero"});
  EXPECT_NE(event.GetWeekReward(0)[0].rewardIcon, nullptr);
  const auto week1 = event.GetWeekReward(1);
  ASSERT_EQ(RewardIds(week1), (std::vector<std::string>{"event-companion", "event-arrow"}));
  EXPECT_EQ(week1[0].rewardType, EventRewardType::Companion);
  EXPECT_EQ(week1[1].rewardType, EventRewardType::ArrowTheme);
  EXPECT_NE(week1[0].rewardIcon, nullptr);
  EXPECT_NE(week1[1].rewardIcon, nullptr);
  const auto setting = event.GetWeekSetting(1);
  ASSERT_TRUE(setting);
  EXPECT_EQ(setting->weekName, "Event Week Two");
  EXPECT_EQ(setting->hardMode, Difficulty::hard);
}
