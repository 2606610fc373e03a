// The filters on a finished game's top percent.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ResultFilterRows.h"
#include "achievements/filters/MaxTopPercentFilter.h"
#include "achievements/filters/TopPercentFilter.h"
#include "modes/two-player/TwoPlayerGameRecord.h"

using result_filter_test::Check;
using result_filter_test::Row;

namespace {

// Checks two filters on a finished game's top percent: one passes a percent below its rating, the
// other a percent of at most 1. Both refuse records of the two-player class and of classes derived
// from it, which the empty class here stands for. The helpers return functions, so a table row
// holds the way to build its filter and record rather than finished objects.
class LaterTwoPlayerRecord : public TwoPlayerGameRecord {};

// The percent is captured by value, since the returned function runs after this call has ended.
std::function<void(GameResultRecord&)> Top(int32_t percent) {
  return [percent](GameResultRecord& r) { r.SetTopPercent(percent); };
}
std::function<FilterPtr()> Rating(float rating) {
  return [rating] { return TopPercentFilter::Create(rating); };
}
std::function<FilterPtr()> Max() {
  return [] { return std::make_shared<MaxTopPercentFilter>(); };
}
// Used as the last entry of a row to choose the record's class.
template <class Record>
std::shared_ptr<GameResultRecord> Make() {
  return std::make_shared<Record>();
}

}  // namespace

TEST(TopPercentFilters, Table) {
  // The rating is an exclusive limit: 10 passes 9 but not 10, and 2.5 passes 2 but not 3. So a
  // rating of 1 refuses 1, while the max filter accepts it. A percent of 0, as in a record never
  // filled, lies below both limits and passes. The two-player rows use 1, which would pass
  // otherwise, so only the class can cause the refusal.
  std::vector<Row> rows = {
      {"10, 9", Rating(10), Top(9), true, false, "<color=#FF0000>10% of top players</color>",
       "<color=#00FF00>10% of top players</color>", "Get into 10% of top players"},
      {"10, 10", Rating(10), Top(10), false, false, "<color=#FF0000>10% of top players</color>",
       "<color=#FF0000>10% of top players</color>"},
      {"2.5, 1", Rating(2.5f), Top(1), true, false, nullptr, "<color=#00FF00>2.5% of top players</color>",
       "Get into 2.5% of top players"},
      {"2.5, 2", Rating(2.5f), Top(2), true, false},
      {"2.5, 3", Rating(2.5f), Top(3), false, false},
      {"1, 1", Rating(1), Top(1), false, false},
      {"10, never filled", Rating(10), Top(0), true, false},
      {"as constructed", [] { return std::make_shared<TopPercentFilter>(); }, Top(1), false, false,
       "<color=#FF0000>0% of top players</color>", nullptr, "Get into 0% of top players"},
      {"max, never filled", Max(), Top(0), true, false, "<color=#FF0000>1% of top players</color>"},
      {"max, 1", Max(), Top(1), true, false, "<color=#FF0000>1% of top players</color>",
       "<color=#00FF00>1% of top players</color>", "Get into 1% of top players"},
      {"max, 2", Max(), Top(2), false, false, "<color=#FF0000>1% of top players</color>",
       "<color=#FF0000>1% of top players</color>"},
      {"10, two-player", Rating(10), Top(1), false, false, nullptr, nullptr, nullptr, Make<TwoPlayerGameRecord>},
      {"max, two-player", Max(), Top(1), false, false, nullptr, nullptr, nullptr, Make<TwoPlayerGameRecord>},
      {"10, derived two-player", Rating(10), Top(1), false, false, nullptr, nullptr, nullptr,
       Make<LaterTwoPlayerRecord>},
      {"max, derived two-player", Max(), Top(1), false, false, nullptr, nullptr, nullptr, Make<LaterTwoPlayerRecord>},
  };
  for (const Row& row : rows) Check(row);
}

// The battle is told by the record's class: a plain record that was set to
// the two-player mode is tested like any other.
TEST(TopPercentFilters, ModeAloneDoesNotRefuse) {
  auto record = std::make_shared<GameResultRecord>();
  record->SetGameMode(GameMode::TwoJiver);
  // Both filters accept 1, so a refusal could come only from the mode.
  record->SetTopPercent(1);
  const auto finished = std::make_shared<GameResultActivity>(record);
  EXPECT_TRUE(TopPercentFilter::Create(10)->Match(finished));
  EXPECT_TRUE(MaxTopPercentFilter().Match(finished));
}
