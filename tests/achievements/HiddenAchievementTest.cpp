// A hidden achievement: only a finished song other than the tutorial
// completes it, and it is listed from the moment it is collected.
#include <gtest/gtest.h>

#include <algorithm>

#include "AchievementFixture.h"
#include "achievements/HiddenAchievement.h"
#include "achievements/filters/NoneVolatineCountableFilter.h"

using namespace achievement_test;

TEST(HiddenAchievement, Cases) {
  struct Case {
    const char* name;
    std::shared_ptr<GameActivityBase> activity;
    std::vector<bool> answers;  // one probe filter each, then a countable over a yes
    bool completes;
    int asked;  // questions to the probe filters
    int counted;
  };
  const Case cases[] = {
      {"the tutorial completes and counts nothing", Finished("tutorial"), {true}, false, 0, 0},
      {"a lost game asks nothing", Lost(), {true}, false, 0, 0},
      {"an action asks nothing", Action("cheer"), {true}, false, 0, 0},
      {"no filters: the first finished song", Finished(), {}, true, 0, 1},
      {"a failing first filter: the later ones still count", Finished(), {false, true}, false, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share the id "hidden", so each needs its own world: a flag or counter left from an
    // earlier row would change the answers.
    AchievementWorld w;
    HiddenAchievement hidden;
    hidden.id = "hidden";
    std::vector<std::shared_ptr<ProbeFilter>> probes;
    for (bool answer : c.answers) {
      probes.push_back(std::make_shared<ProbeFilter>(answer));
      hidden.filters.push_back(probes.back());
    }
    // This last filter shows whether the whole list was walked. In the failing row the first probe
    // says no, yet both probes are asked and the count still reaches 1, so Match must not stop at
    // the first no.
    if (!c.answers.empty()) {
      auto counter = std::make_shared<NoneVolatineCountableFilter>();
      counter->count = 1;
      counter->compareModes = CompareMode::EQUALS;
      counter->targets = {std::make_shared<ProbeFilter>(true)};
      hidden.filters.push_back(counter);
    }
    EXPECT_FALSE(hidden.Show());
    EXPECT_EQ(hidden.Match(c.activity.get()), c.completes);
    EXPECT_EQ(hidden.Show(), c.completes) << "listed once collected, in the same run";
    int asked = 0;
    for (const auto& p : probes) asked += static_cast<int>(p->asked.size());
    EXPECT_EQ(asked, c.asked);
    // Without answers the row adds no countable filter, so there is no count to compare.
    if (!c.answers.empty()) {
      // The filter was given no id of its own; its count is kept under the achievement's id.
      EXPECT_EQ(Store().GetCounter("hidden"), c.counted);
    }
  }
}

TEST(HiddenAchievement, OneCompletionWritesOneFlagAndOneAnalyticsEvent) {
  AchievementWorld w;
  HiddenAchievement hidden;
  hidden.id = "secret";
  // With no filters, a finished song is enough to complete it.
  ASSERT_TRUE(hidden.Match(Finished().get()));
  EXPECT_TRUE(Store().IsCollected("secret"));
  const auto events = DesignEvents();
  // Counted, not just searched for, so a second event for the same completion fails.
  EXPECT_EQ(std::count(events.begin(), events.end(), "ICustomGameEvent:OnCollectedAchievement:secret"), 1);
}
