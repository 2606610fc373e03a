// Which achievements one activity completes: the presets in front, each
// uncollected achievement asked once, and one failing achievement not
// costing the others their notification.
#include <gtest/gtest.h>

#include "AchievementFixture.h"
#include "achievements/AchievementCollection.h"
#include "achievements/GeneralAchievement.h"
#include "achievements/HiddenAchievement.h"
#include "achievements/filters/NoneVolatineCountableFilter.h"

using namespace achievement_test;

namespace {

// In the order AllAchievements returns them: the first test compares by position.
const std::vector<std::string> kPresetIds = {"TwoJiverModeAchievement", "ShottingModeAchievement",
                                              "SkipstoneModeAchievement", "ChallengeAchievement",
                                              "NodeUpModeAchievement"};

// Without filters the achievement is completed by the Finished() activity, which the tests use for
// entries that must succeed.
std::shared_ptr<GeneralAchievement> General(const std::string& id, std::vector<FilterPtr> filters = {}) {
  auto achievement = std::make_shared<GeneralAchievement>();
  achievement->id = id;
  achievement->filters = std::move(filters);
  return achievement;
}

std::vector<std::string> Ids(const AchievementList& list) {
  std::vector<std::string> ids;
  for (const auto& a : list) ids.push_back(a->Id());
  return ids;
}

// Marks the presets as collected so that a following Match can return only entries the test added
// itself.
void CollectPresets() {
  for (const auto& id : kPresetIds) Store().SetCollected(id);
}

}  // namespace

TEST(AchievementCollection, PresetsComeFirstAndAreNewOnEveryRead) {
  AchievementWorld w;
  AchievementCollection collection;
  const auto first = collection.AllAchievements();
  ASSERT_EQ(first.size(), 5u);
  for (size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(kPresetIds[i]);
    EXPECT_EQ(first[i]->Id(), kPresetIds[i]);
    EXPECT_FALSE(first[i]->Show());
    EXPECT_TRUE(first[i]->Rewards().empty());
    EXPECT_EQ(first[i]->Filters().size(), 1u);
    EXPECT_NE(first[i]->Icon(), nullptr) << GeneralAchievement::kUnlockModeIcon;
  }
  const auto second = collection.AllAchievements();
  // first still owns its objects, so the addresses cannot be reused and a difference proves new
  // instances.
  EXPECT_NE(first[0].get(), second[0].get());
  // Both reads see the mark although they hold different objects: the flag lives in the store
  // under the id, not in the achievement.
  Store().SetCollected(kPresetIds[0]);
  EXPECT_TRUE(first[0]->Collected());
  EXPECT_TRUE(second[0]->Collected()) << "one flag per id";
}

TEST(AchievementCollection, EverythingCollectedAsksNothing) {
  AchievementWorld w;
  AchievementCollection collection;
  auto probe = std::make_shared<ProbeFilter>();
  collection.allAchievements = {General("a", {probe})};
  CollectPresets();
  Store().SetCollected("a");
  EXPECT_TRUE(collection.UncollectedAchievements().empty());
  EXPECT_TRUE(collection.Match(*Finished()).empty());
  // An empty result alone would also fit a filter that refused; the empty record shows that the
  // filter was never run.
  EXPECT_TRUE(probe->asked.empty());
}

TEST(AchievementCollection, AnActivityNoKindTakesStoresNothing) {
  AchievementWorld w;
  AchievementCollection collection;
  auto probe = std::make_shared<ProbeFilter>();
  // "b" has no filter to refuse the activity, so only the check on the kind of activity can keep
  // it uncollected.
  collection.allAchievements = {General("a", {probe}), General("b")};
  EXPECT_TRUE(collection.Match(*Lost()).empty());
  EXPECT_TRUE(probe->asked.empty());
  EXPECT_FALSE(Store().IsCollected("a"));
  EXPECT_FALSE(Store().IsCollected("b"));
}

TEST(AchievementCollection, CompletesInOrderOnceAndCountsWhatFails) {
  AchievementWorld w;
  CollectPresets();
  AchievementCollection collection;
  auto song = std::make_shared<ProbeFilter>(true);
  auto counted = std::make_shared<NoneVolatineCountableFilter>();
  counted->count = 5;
  counted->targets = {song};
  // The first filter already refuses "failing", yet the countable one after it still has to see
  // the activity, so evaluation must not stop at the first refusal. Its target of 5 is out of
  // reach in two calls, which keeps the achievement uncollected.
  collection.allAchievements = {General("a"), General("failing", {std::make_shared<ProbeFilter>(false), counted}),
                                General("b")};
  const auto activity = Finished();
  EXPECT_EQ(Ids(collection.Match(*activity)), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Store().GetCounter("failing"), 1) << "the later countable filter counted";
  // "a" and "b" are collected by now, so the second call returns nothing, but "failing" is still
  // asked and its counter goes from 1 to 2.
  EXPECT_TRUE(collection.Match(*activity).empty());
  EXPECT_EQ(Store().GetCounter("failing"), 2);
}

TEST(AchievementCollection, TwoEntriesOfOneIdAreBothAskedInTheCallTheFirstCompletes) {
  AchievementWorld w;
  CollectPresets();
  AchievementCollection collection;
  auto second = std::make_shared<ProbeFilter>(false);
  collection.allAchievements = {General("same"), General("same", {second})};
  EXPECT_EQ(Ids(collection.Match(*Finished())), std::vector<std::string>{"same"});
  // The first entry's mark does not take the second out of the running call. Afterwards the second
  // reads as collected although its own filter refused, because they share the id.
  EXPECT_EQ(second->asked.size(), 1u);
  EXPECT_TRUE(collection.allAchievements[1]->Collected());
  EXPECT_TRUE(collection.UncollectedAchievements().empty());
}

TEST(AchievementCollection, AThrowerInTheMiddleLeavesTheOthersReturned) {
  AchievementWorld w;
  CollectPresets();
  AchievementCollection collection;
  auto thrower = std::make_shared<ProbeFilter>();
  // The text set here comes back in the log behind the achievement's id, so the failure is
  // recorded without reaching the caller.
  thrower->error = "Achievement id is not assigned!";
  collection.allAchievements = {General("a"), General("bad", {thrower}), General("b")};
  EXPECT_EQ(Ids(collection.Match(*Finished())), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(Store().IsCollected("bad"));
  EXPECT_TRUE(w.app.logs().Contains("Achievement bad: Achievement id is not assigned!"));
}

// What the handler saves for a completed achievement must be on disk before
// its collected mark: the hook sees each one still uncollected, and only
// while the collection's call runs.
TEST(AchievementCollection, TheHookRunsRightBeforeEachCollectedMark) {
  AchievementWorld w;
  CollectPresets();
  AchievementCollection collection;
  collection.allAchievements = {General("a"), General("refused", {std::make_shared<ProbeFilter>(false)}),
                                General("b")};
  std::vector<std::pair<std::string, bool>> seen;
  const auto completed = collection.Match(*Finished(), [&seen](const BaseAchievement& achievement) {
    // Records the store's state at the moment of the hook: false in each pair shows that the mark
    // comes later, and the absence of "refused" that only completed entries reach it.
    seen.emplace_back(achievement.Id(), Store().IsCollected(achievement.Id()));
  });
  EXPECT_EQ(Ids(completed), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{{"a", false}, {"b", false}}));

  auto later = General("later");
  collection.allAchievements = {later};
  // Matching directly on the achievement completes it without the collection, so the hook of the
  // earlier call must not fire again.
  EXPECT_TRUE(later->Match(Finished().get()));
  EXPECT_EQ(seen.size(), 2u) << "no hook outside the call";
}
