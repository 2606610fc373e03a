// Achievement counters, collected flags with their analytics event, and the
// per-week list of songs finished without a miss.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/store/AppPaths.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "save/IAchievementStore.h"
#include "save/StoreRegistry.h"

using engine::PreferenceStore;
using List = std::vector<std::string>;

namespace {

// Checks the achievement store through its public calls and compares the outcome with the raw
// preference keys and with the analytics lines on disk. Each test builds a HeadlessEngine before
// it touches Store(), PreferenceStore::Default() or DesignEvents(), since these share that
// engine's state. Store() asks the registry again on every call, so the counter test can close the
// preferences in between and go on as the next run would.
IAchievementStore& Store() { return StoreRegistry::Instance().GetAchievementStore(); }

// The design events the local analytics service recorded, as (id, has value).
std::vector<std::pair<std::string, bool>> DesignEvents() {
  // Reads the whole file anew on each call and keeps the order of its lines, so a test can compare
  // order as well as content. A file that cannot be opened gives an empty list, and a line that is
  // not JSON makes parse throw.
  std::vector<std::pair<std::string, bool>> events;
  std::ifstream in(engine::AppPaths::persistentDataPath() / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::json::parse(line);
    // The default "" lets an event without a category pass by as a non-match instead of throwing.
    if (event.value("category", "") == "design")
      events.emplace_back(event.value("eventId", ""), event.contains("value"));
  }
  return events;
}

TEST(AchievementStoreTest, WeekListsReadWithoutEmptyPieces) {
  // Only the comma separates: ",s1,,s2," splits into five pieces, of which the three empty ones
  // are dropped, while "a b, c" keeps its inner space and the space before c.
  const std::pair<const char*, List> cases[] = {
      {"", {}}, {"s1", {"s1"}}, {",s1,,s2,", {"s1", "s2"}}, {",,,", {}}, {"a b, c", {"a b", " c"}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    engine::testing::HeadlessEngine app;
    PreferenceStore::Default().SetString("NoMissedSongsInWeekKey_2", text);
    EXPECT_EQ(Store().GetNoMissedSongsInWeek("any", 2), expected);
  }
}

TEST(AchievementStoreTest, SavingKeepsEachSongOnceInFirstAddedOrder) {
  engine::testing::HeadlessEngine app;
  Store().SaveNoMissedStoryModeSong("ach", 3, "s1");
  Store().SaveNoMissedStoryModeSong("ach", 3, "s2");
  // The third save finds s1 already there, so it returns the list unchanged and does not move s1
  // to the end.
  EXPECT_EQ(Store().SaveNoMissedStoryModeSong("ach", 3, "s1"), (List{"s1", "s2"}));
  EXPECT_EQ(PreferenceStore::Default().FindString("NoMissedSongsInWeekKey_3"), "s1,s2");
}

TEST(AchievementStoreTest, AnEmptySongIdChangesNothing) {
  engine::testing::HeadlessEngine app;
  EXPECT_EQ(Store().SaveNoMissedStoryModeSong("ach", 1, ""), List{});
  Store().RemoveMissedStoryModeSong("ach", 1, "");
  EXPECT_FALSE(PreferenceStore::Default().HasKey("NoMissedSongsInWeekKey_1"));

  // With an empty id nothing is written, not even a tidied form. The returned list has lost the
  // empty pieces but still holds s1 twice, because reading does not remove duplicates.
  PreferenceStore::Default().SetString("NoMissedSongsInWeekKey_1", ",s1,,s1");
  EXPECT_EQ(Store().SaveNoMissedStoryModeSong("ach", 1, ""), (List{"s1", "s1"}));
  EXPECT_EQ(PreferenceStore::Default().FindString("NoMissedSongsInWeekKey_1"), ",s1,,s1");
}

TEST(AchievementStoreTest, TheWeekListBelongsToTheWeekNotTheAchievement) {
  engine::testing::HeadlessEngine app;
  Store().SaveNoMissedStoryModeSong("first", 1, "s1");
  Store().SaveNoMissedStoryModeSong("second", 1, "s2");
  Store().SaveNoMissedStoryModeSong("first", 2, "s9");
  // The achievement id plays no part in the key, so "third" sees what "first" and "second" saved
  // for week 1.
  EXPECT_EQ(Store().GetNoMissedSongsInWeek("third", 1), (List{"s1", "s2"}));
  EXPECT_EQ(Store().GetNoMissedSongsInWeek("first", 2), List{"s9"});
}

TEST(AchievementStoreTest, RemovingRewritesTheListAndLeavesAnEmptyKey) {
  engine::testing::HeadlessEngine app;
  auto& prefs = PreferenceStore::Default();
  prefs.SetString("NoMissedSongsInWeekKey_4", ",s1,,s2,");
  // Removing an id that is not in the list still writes the list back, which turns ",s1,,s2," into
  // "s1,s2".
  Store().RemoveMissedStoryModeSong("ach", 4, "missing");
  EXPECT_EQ(prefs.FindString("NoMissedSongsInWeekKey_4"), "s1,s2");
  Store().RemoveMissedStoryModeSong("ach", 4, "s1");
  EXPECT_EQ(prefs.FindString("NoMissedSongsInWeekKey_4"), "s2");
  // Taking out the last song stores an empty text, and that reads back as no songs rather than as
  // one song with an empty id.
  Store().RemoveMissedStoryModeSong("ach", 4, "s2");
  EXPECT_EQ(prefs.FindString("NoMissedSongsInWeekKey_4"), "");
  EXPECT_EQ(Store().GetNoMissedSongsInWeek("ach", 4), List{});
}

TEST(AchievementStoreTest, CountersCountAndLastIntoTheNextRun) {
  engine::testing::HeadlessEngine app;
  EXPECT_EQ(Store().GetCounter("a1"), 0);
  for (int i = 0; i < 3; ++i) Store().IncrementCounter("a1");
  EXPECT_EQ(PreferenceStore::Default().GetInt("AchievementCounterKey_a1", 0), 3);
  // Closing the preferences stands for the end of a run, so the 3 read next has to come from what
  // was stored.
  PreferenceStore::CloseDefault();
  EXPECT_EQ(Store().GetCounter("a1"), 3);
  EXPECT_EQ(Store().GetCounter("a2"), 0);
}

TEST(AchievementStoreTest, ACounterAtTheLimitWrapsInsteadOfFailing) {
  engine::testing::HeadlessEngine app;
  // One more than 2147483647 must give -2147483648. Overflow of a signed int is undefined in C++,
  // so the increment has to wrap by explicit means and not by a plain ++ on an int32_t.
  PreferenceStore::Default().SetInt("AchievementCounterKey_a1", std::numeric_limits<int32_t>::max());
  EXPECT_NO_THROW(Store().IncrementCounter("a1"));
  EXPECT_EQ(Store().GetCounter("a1"), std::numeric_limits<int32_t>::min());
}

TEST(AchievementStoreTest, CollectedOnlyWhenExactlyOne) {
  engine::testing::HeadlessEngine app;
  EXPECT_FALSE(Store().IsCollected("a1"));
  Store().SetCollected("a1");
  EXPECT_TRUE(Store().IsCollected("a1"));
  EXPECT_EQ(PreferenceStore::Default().GetInt("AchievementStorage_Collected_a1", 0), 1);
  // The flag is compared with 1 and not with "non-zero", so a stored 2 counts as not collected.
  PreferenceStore::Default().SetInt("AchievementStorage_Collected_a2", 2);
  EXPECT_FALSE(Store().IsCollected("a2"));
}

TEST(AchievementStoreTest, EverySetCollectedSendsOneEventWithoutValue) {
  engine::testing::HeadlessEngine app;
  Store().SetCollected("week-1-clear");
  Store().SetCollected("week-1-clear");  // already collected: reported again
  Store().SetCollected("combo-100");
  using Event = std::pair<std::string, bool>;
  // Comparing whole vectors checks order and number too: three calls give three events, with no
  // filtering of the repeat, and none of them has a "value" field.
  EXPECT_EQ(DesignEvents(), (std::vector<Event>{{"ICustomGameEvent:OnCollectedAchievement:week-1-clear", false},
                                                {"ICustomGameEvent:OnCollectedAchievement:week-1-clear", false},
                                                {"ICustomGameEvent:OnCollectedAchievement:combo-100", false}}));
}

}  // namespace
