// The filter contract: the comparison rule, symbol and words every comparing
// filter writes with, the two text colours, the base's avatar rule and the
// progress value.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "achievements/filters/AccuracyFilter.h"
#include "achievements/filters/AchievementProgress.h"
#include "achievements/filters/ActionEventFilter.h"
#include "achievements/filters/CoolFilter.h"
#include "achievements/filters/DifficultyModeFilter.h"
#include "achievements/filters/FilterTextColors.h"
#include "achievements/filters/GameModeFilter.h"
#include "achievements/filters/GoodFilter.h"
#include "achievements/filters/IIconFilter.h"
#include "achievements/filters/LimitLaneFilter.h"
#include "achievements/filters/MaxTopPercentFilter.h"
#include "achievements/filters/MissFilter.h"
#include "achievements/filters/PerfectFilter.h"
#include "achievements/filters/PlayAtDayOfWeekFilter.h"
#include "achievements/filters/ScoreFilter.h"
#include "achievements/filters/SongFilter.h"
#include "achievements/filters/TopPercentFilter.h"
#include "util/GameExtensions.h"

namespace GX = GameExtensions;

// Each comparison sits on the edge of its rule. 5 against 5 is neither less nor more, so a
// threshold counts as passed only beyond it, and 89.99 does not equal 90 because equality has no
// tolerance.
TEST(FilterContract, CompareIsStrictAndExact) {
  EXPECT_FALSE(GX::Compare(CompareMode::EQUALS, 89.99f, 90.0f));
  EXPECT_FALSE(GX::Compare(CompareMode::LESS_THAN, 5, 5));
  EXPECT_FALSE(GX::Compare(CompareMode::MORE_THAN, 5, 5));
  // A stored mode number outside the three compares and shows as equality.
  EXPECT_TRUE(GX::Compare(static_cast<CompareMode>(7), 500, 500));
  // The fallback has to agree in both functions. If only the comparison treated mode 7 as
  // equality, a filter would match by one rule and show the symbol of another.
  EXPECT_EQ(GX::CompareModeSymbol(static_cast<CompareMode>(7), ""), "=");
}

TEST(FilterContract, SymbolIsBareWithoutAColourAndRedInDescriptions) {
  EXPECT_EQ(GX::CompareModeSymbol(CompareMode::MORE_THAN, ""), ">");
  // The first > closes the opening tag and the second is the symbol itself, so the doubled
  // character in the expected text is right. An empty colour gives the symbol with no tag at all.
  EXPECT_EQ(GX::CompareModeSymbol(CompareMode::MORE_THAN, FilterTextColors::Red), "<color=#FF0000>></color>");
  EXPECT_EQ(std::string(FilterTextColors::Red), "#FF0000");
  EXPECT_EQ(std::string(FilterTextColors::Green), "#00FF00");
}

TEST(FilterContract, CompareModeWords) {
  struct Case {
    CompareMode mode;
    const char* words;
  };
  // The mode is streamed as a number on failure, so the row with the mode 7 can be told from the
  // real EQUALS row, which expects the same word.
  for (const Case& c : {Case{CompareMode::LESS_THAN, "less than"}, Case{CompareMode::MORE_THAN, "more than"},
                        Case{CompareMode::EQUALS, "equal"}, Case{static_cast<CompareMode>(7), "equal"}})
    EXPECT_EQ(GX::CompareModeWords(c.mode), c.words) << static_cast<int>(c.mode);
}

namespace {
// A filter that is an icon filter without saying so itself: the base rule
// alone makes it an avatar filter.
class PictureFilter : public BaseAchievementFilter, public IIconFilter {
 public:
  // The overrides are there only so that the class can be instantiated. The test asks for the
  // avatar flag alone, so none of these results influences it.
  bool Match(const std::shared_ptr<IGameEvent>&) override { return false; }
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  std::string Description() override { return {}; }
  std::shared_ptr<engine::Sprite> Icon() override { return nullptr; }
};
}  // namespace

TEST(FilterContract, OnlyIconFiltersAreAvatarFilters) {
  EXPECT_TRUE(PictureFilter().IsAvatarAchievementFilter());
  EXPECT_TRUE(SongFilter().IsAvatarAchievementFilter());
  // The filters are held as base pointers, so the call goes through the interface that other code
  // sees. A new filter kind without an icon belongs in this list, since nothing adds it
  // automatically.
  const std::vector<FilterPtr> others = {
      std::make_shared<ActionEventFilter>(), std::make_shared<DifficultyModeFilter>(),
      std::make_shared<GameModeFilter>(),    std::make_shared<AccuracyFilter>(),
      std::make_shared<ScoreFilter>(),       std::make_shared<MissFilter>(),
      std::make_shared<PerfectFilter>(),     std::make_shared<GoodFilter>(),
      std::make_shared<CoolFilter>(),        std::make_shared<TopPercentFilter>(),
      std::make_shared<MaxTopPercentFilter>(), std::make_shared<LimitLaneFilter>(),
      std::make_shared<PlayAtDayOfWeekFilter>()};
  // Dereferencing inside typeid gives the dynamic type of a polymorphic object, so a failure names
  // the concrete filter and not the base.
  for (const FilterPtr& filter : others) EXPECT_FALSE(filter->IsAvatarAchievementFilter()) << typeid(*filter).name();
}

TEST(FilterContract, ProgressKeepsCurrentThenTarget) {
  // Two different numbers are needed here: with equal ones, swapped constructor arguments or
  // swapped getters would go unnoticed.
  const AchievementProgress progress(3, 7);
  EXPECT_EQ(progress.Current(), 3);
  EXPECT_EQ(progress.Target(), 7);
  // The empty value has a target of 0, so code that turns progress into a fraction has to expect a
  // zero divisor.
  const AchievementProgress empty = AchievementProgress::Empty();
  EXPECT_EQ(empty.Current(), 0);
  EXPECT_EQ(empty.Target(), 0);
}
