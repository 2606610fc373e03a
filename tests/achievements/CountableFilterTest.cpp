// Counting filters: the count of events their targets accept, compared
// with `count` after the event is counted; the stored kind keeps it in the
// achievement store for the asking achievement, the volatile kind in the
// filter for this run.
#include <gtest/gtest.h>

#include <stdexcept>

#include "AchievementFixture.h"
#include "achievements/GeneralAchievement.h"
#include "achievements/filters/NoneVolatineCountableFilter.h"
#include "achievements/filters/SongFilter.h"
#include "achievements/filters/VolatineCountableFilter.h"
#include "engine/store/PreferenceStore.h"

using namespace achievement_test;

namespace {

std::shared_ptr<IGameEvent> Event() { return Finished()->ToGameEvent(); }

// Builds a counter ready to match. SetAchievementId() stands in for the owning achievement, and an
// empty id leaves the counter unassigned.
template <class Kind>
std::shared_ptr<Kind> Counter(int32_t count, CompareMode mode, std::vector<FilterPtr> targets, const char* id = "ach") {
  auto filter = std::make_shared<Kind>();
  filter->count = count;
  filter->compareModes = mode;
  filter->targets = std::move(targets);
  filter->SetAchievementId(id);
  return filter;
}

struct CountCase {
  const char* name;
  bool stored;
  int32_t count;
  CompareMode mode;
  bool withTarget;
  // One expected answer per event, in order. The length of the list is also the number of events
  // sent.
  std::vector<bool> answers;
  int32_t current;
};

}  // namespace

TEST(CountableFilter, AnswersInOrderAndProgressAfter) {
  // The event is counted first and compared afterwards. More than 10 first says yes on the 11th
  // event; equals 3 says yes on the third and no again on the fourth; less than 3 accepts counts 1
  // and 2 only. A new filter compares with 0, which a count of 1 has already passed. Without
  // targets nothing is counted.
  const CountCase cases[] = {
      {"stored more than 10", true, 10, CompareMode::MORE_THAN, true,
       {false, false, false, false, false, false, false, false, false, false, true}, 11},
      {"stored equals 3", true, 3, CompareMode::EQUALS, true, {false, false, true, false}, 4},
      {"volatile less than 3", false, 3, CompareMode::LESS_THAN, true, {true, true, false, false}, 4},
      {"volatile more than 3, not capped", false, 3, CompareMode::MORE_THAN, true, {false, false, false, true, true}, 5},
      {"new filter", true, 0, CompareMode::EQUALS, true, {false, false}, 2},
      {"no targets", true, 2, CompareMode::EQUALS, false, {false, false, false}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases all count under the id "ach", so each needs a fresh world to start from 0.
    AchievementWorld w;
    std::vector<FilterPtr> targets;
    if (c.withTarget) targets.push_back(std::make_shared<ProbeFilter>(true));
    // Both branches are converted to FilterPtr because the two counter kinds are different types
    // and the conditional needs a common one.
    FilterPtr filter = c.stored ? FilterPtr(Counter<NoneVolatineCountableFilter>(c.count, c.mode, targets))
                                : FilterPtr(Counter<VolatineCountableFilter>(c.count, c.mode, targets));
    std::vector<bool> answers;
    for (size_t i = 0; i < c.answers.size(); ++i) answers.push_back(filter->Match(Event()));
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(filter->Progress().Current(), c.current);
    EXPECT_EQ(filter->Progress().Target(), c.count);
    // A volatile counter must leave the store untouched, so the stored count stays 0 whatever its
    // own progress says.
    EXPECT_EQ(Store().GetCounter("ach"), c.stored ? c.current : 0);
  }
}

TEST(CountableFilter, ARejectingTargetCountsNothingAndStopsTheQuestions) {
  AchievementWorld w;
  auto reject = std::make_shared<ProbeFilter>(false);
  auto later = std::make_shared<ProbeFilter>(true);
  // The rejecting target stands first, so a single no both prevents the count and keeps the second
  // target from being asked.
  auto filter = Counter<NoneVolatineCountableFilter>(1, CompareMode::EQUALS, {reject, later});
  EXPECT_FALSE(filter->Match(Event()));
  EXPECT_EQ(reject->asked.size(), 1u);
  EXPECT_TRUE(later->asked.empty());
  EXPECT_EQ(filter->Progress().Current(), 0);
  // The owning achievement's id does not reach the targets.
  EXPECT_EQ(reject->asked[0], "");
}

TEST(CountableFilter, TheStoredCounterOutlivesTheStoreAndTheVolatileOneTheWorldNot) {
  {
    AchievementWorld w;
    auto stored = Counter<NoneVolatineCountableFilter>(5, CompareMode::MORE_THAN, {std::make_shared<ProbeFilter>()});
    stored->Match(Event());
    stored->Match(Event());
    // Closing the store makes the next Default() open it again. Reading 2 shows that both counts
    // were saved, and the third match shows that the counter works on with the reopened store.
    engine::PreferenceStore::CloseDefault();
    EXPECT_EQ(engine::PreferenceStore::Default().GetInt("AchievementCounterKey_ach"), 2);
    EXPECT_EQ(stored->Progress().Current(), 2);
    stored->Match(Event());
    EXPECT_EQ(stored->GetCurrentCount(), 3);
  }
  AchievementWorld w;
  auto fresh = Counter<VolatineCountableFilter>(5, CompareMode::MORE_THAN, {std::make_shared<ProbeFilter>()});
  EXPECT_EQ(fresh->GetCurrentCount(), 0);
}

TEST(CountableFilter, CountsBelongToTheAskingAchievement) {
  AchievementWorld w;
  auto action = std::make_shared<ProbeFilter>(true);
  // Two achievements over one action filter each count the one action.
  auto first = std::make_shared<GeneralAchievement>();
  first->id = "first";
  first->filters = {Counter<NoneVolatineCountableFilter>(9, CompareMode::EQUALS, {action}, "")};
  auto second = std::make_shared<GeneralAchievement>();
  second->id = "second";
  second->filters = {Counter<NoneVolatineCountableFilter>(9, CompareMode::EQUALS, {action}, "")};
  // One achievement with two stored counters whose targets both accept.
  auto both = std::make_shared<GeneralAchievement>();
  both->id = "both";
  // Both counters save under the key of their one achievement, so a single action raises the
  // shared count twice, to 2.
  both->filters = {Counter<NoneVolatineCountableFilter>(9, CompareMode::EQUALS, {action}, ""),
                   Counter<NoneVolatineCountableFilter>(9, CompareMode::EQUALS, {action}, "")};
  const auto activity = Action("jump");
  // No count reaches 9, so each counter says no. The achievement asks its second counter all the
  // same, which the total of 2 for "both" depends on.
  for (auto& achievement : {first, second, both}) EXPECT_FALSE(achievement->Match(activity.get()));
  EXPECT_EQ(Store().GetCounter("first"), 1);
  EXPECT_EQ(Store().GetCounter("second"), 1);
  EXPECT_EQ(Store().GetCounter("both"), 2);
}

TEST(CountableFilter, AnUnsetIdRaisesAtMatchAndProgressReadsTheBareKey) {
  AchievementWorld w;
  auto target = std::make_shared<ProbeFilter>(true);
  auto stored = Counter<NoneVolatineCountableFilter>(1, CompareMode::EQUALS, {target}, "");
  try {
    stored->Match(Event());
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Achievement id is not assigned!");
  }
  // The id is checked before the targets are asked, so the failed match leaves no trace in them.
  EXPECT_TRUE(target->asked.empty());
  // With an empty id the key is only the prefix. Progress does not check the id and reads whatever
  // is stored there.
  engine::PreferenceStore::Default().SetInt("AchievementCounterKey_", 7);
  EXPECT_EQ(stored->Progress().Current(), 7);

  auto volatileKind = Counter<VolatineCountableFilter>(1, CompareMode::EQUALS, {target}, "");
  // The volatile kind wants an id too, although it keeps its count in the filter, and it throws
  // before counting.
  EXPECT_THROW(volatileKind->Match(Event()), std::runtime_error);
  EXPECT_EQ(volatileKind->GetCurrentCount(), 0);
}

TEST(CountableFilter, NeitherKindHasADescription) {
  AchievementWorld w;
  // Asking a counter for its description is an error, not an empty text, so callers must not do it
  // for either kind.
  EXPECT_THROW(NoneVolatineCountableFilter().Description(), std::logic_error);
  EXPECT_THROW(VolatineCountableFilter().Description(), std::logic_error);
}

TEST(CountableFilter, PassesItsTargetsKeywordsAndAvatar) {
  AchievementWorld w;
  auto song = SongFilter::Create(0);
  auto counter = Counter<NoneVolatineCountableFilter>(2, CompareMode::MORE_THAN, {song});
  EXPECT_EQ(counter->ReplaceKeywords("Win ~songName~ three times"), "Win Song One three times");
  EXPECT_TRUE(counter->IsAvatarAchievementFilter());
  // GetTargets() gives back the same filter object that was put in, not a copy.
  EXPECT_EQ(counter->GetTargets().front().get(), song.get());
}
