// The result filters that compare one number of a game's record with a
// threshold: accuracy, score, misses and the perfect, good and cool counts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ResultFilterRows.h"
#include "achievements/filters/AccuracyFilter.h"
#include "achievements/filters/CoolFilter.h"
#include "achievements/filters/GoodFilter.h"
#include "achievements/filters/MissFilter.h"
#include "achievements/filters/PerfectFilter.h"
#include "achievements/filters/ScoreFilter.h"
#include "engine/testing/HeadlessEngine.h"
#include "util/Locale.h"

using result_filter_test::Check;
using result_filter_test::Row;
using Game = std::function<void(GameResultRecord&)>;

namespace {

constexpr auto LT = CompareMode::LESS_THAN;
constexpr auto EQ = CompareMode::EQUALS;
constexpr auto MT = CompareMode::MORE_THAN;

// The number is captured by value because the returned function runs after this helper has ended.
// The other Game makers follow the same rule.
Game Score(int32_t n) {
  return [n](GameResultRecord& r) { r.SetScore(n); };
}
Game Accuracy(float a) {
  return [a](GameResultRecord& r) { r.SetAccuracy(a); };
}
Game Misses(int32_t n) {
  return [n](GameResultRecord& r) { r.SetMissCount(n); };
}
// Each count different, so a filter that reads the wrong one shows.
Game Hits(int32_t perfect, int32_t good, int32_t cool) {
  return [=](GameResultRecord& r) {
    r.SetPerfectCount(perfect);
    r.SetGoodCount(good);
    r.SetCoolCount(cool);
  };
}
// Leaves the record as it was constructed. The rows that use it rely on its score and hit counts
// starting at 0.
Game Fresh() {
  return [](GameResultRecord&) {};
}

// Returns a maker instead of a filter, so building the table creates no filter yet. Filter has to
// be named by the caller, while Value follows from the threshold: 500 gives an integer, 90.0f a
// float.
template <class Filter, class Value>
std::function<FilterPtr()> Made(Value threshold, CompareMode mode) {
  return [=] { return Filter::Create(threshold, mode); };
}
// Skips Create() so that the filter keeps its initial fields. The "as constructed" rows show what
// these are: threshold 0 and mode LESS_THAN.
template <class Filter>
std::function<FilterPtr()> New() {
  return [] { return std::make_shared<Filter>(); };
}

}  // namespace

// A row holds a name, the filter maker, the game, whether the filter matches, whether it is
// broken, and then the live line, the end line and the description. A null or left-out text is not
// stated by that row.
TEST(ScoreFilter, Table) {
  // Broken means that more play cannot rescue the result, as a score that grows can only move away
  // from the bound. Less than 500 is broken at 500 and equal to 500 at 501, but more than 500 is
  // not broken at 0, only unmet. The unknown stored mode 7 compares and prints like "=", so 500
  // matches; at 900 it fails without being broken, which differs from a real EQUALS.
  const std::vector<Row> rows = {
      {"less than 500, 499", Made<ScoreFilter>(500, LT), Score(499), true, false,
       "<color=#00FF00>Score < 500: 499</color>", "<color=#00FF00>Score < 500: 499</color>",
       "Score <color=#FF0000><</color> 500"},
      {"less than 500, 500", Made<ScoreFilter>(500, LT), Score(500), false, true,
       "<color=#FF0000>Score < 500: 500</color>", "<color=#FF0000>Score < 500: 500</color>"},
      {"equal 500, 500", Made<ScoreFilter>(500, EQ), Score(500), true, false, nullptr, nullptr,
       "Score <color=#FF0000>=</color> 500"},
      {"equal 500, 501", Made<ScoreFilter>(500, EQ), Score(501), false, true},
      {"more than 500, 0", Made<ScoreFilter>(500, MT), Score(0), false, false, "<color=#FF0000>Score > 500: 0</color>"},
      {"more than 500, 600", Made<ScoreFilter>(500, MT), Score(600), true, false,
       "<color=#00FF00>Score > 500: 600</color>"},
      {"stored mode 7", Made<ScoreFilter>(500, static_cast<CompareMode>(7)), Score(500), true, false,
       "<color=#00FF00>Score = 500: 500</color>", nullptr, "Score <color=#FF0000>=</color> 500"},
      {"stored mode 7, passed", Made<ScoreFilter>(500, static_cast<CompareMode>(7)), Score(900), false, false},
      {"negative threshold", Made<ScoreFilter>(-5, MT), Score(0), true, false, "<color=#00FF00>Score > -5: 0</color>"},
      {"as constructed", New<ScoreFilter>(), Fresh(), false, true, "<color=#FF0000>Score < 0: 0</color>", nullptr,
       "Score <color=#FF0000><</color> 0"},
  };
  for (const Row& row : rows) Check(row);
}

// No row here is broken, not even less than 50 with an accuracy of 100: a failed accuracy bound is
// not treated as final the way a passed score or miss limit is.
TEST(AccuracyFilter, Table) {
  // The live line and the description carry a percent sign, and the end line does not: "Accuracy >
  // 90%: 95.5%" against "Accuracy > 90: 95.5". Decimals are printed only as far as needed, so 90.0
  // reads 90 and 85.25 stays whole.
  const std::vector<Row> rows = {
      {"more than 90, 95.5", Made<AccuracyFilter>(90.0f, MT), Accuracy(95.5f), true, false,
       "<color=#00FF00>Accuracy > 90%: 95.5%</color>", "<color=#00FF00>Accuracy > 90: 95.5</color>",
       "Accuracy <color=#FF0000>></color> 90%"},
      {"more than 90, 85.25", Made<AccuracyFilter>(90.0f, MT), Accuracy(85.25f), false, false,
       "<color=#FF0000>Accuracy > 90%: 85.25%</color>", "<color=#FF0000>Accuracy > 90: 85.25</color>"},
      {"equal 100, 99.99", Made<AccuracyFilter>(100.0f, EQ), Accuracy(99.99f), false, false,
       "<color=#FF0000>Accuracy = 100%: 99.99%</color>"},
      {"equal 100, 100", Made<AccuracyFilter>(100.0f, EQ), Accuracy(100.0f), true, false},
      {"less than 97.53, 0: never broken", Made<AccuracyFilter>(97.53f, LT), Accuracy(0), true, false,
       "<color=#00FF00>Accuracy < 97.53%: 0%</color>", nullptr, "Accuracy <color=#FF0000><</color> 97.53%"},
      {"less than 50, 100: still not broken", Made<AccuracyFilter>(50.0f, LT), Accuracy(100.0f), false, false},
      {"as constructed", New<AccuracyFilter>(), Accuracy(0), false, false, "<color=#FF0000>Accuracy < 0%: 0%</color>"},
  };
  for (const Row& row : rows) Check(row);
}

TEST(MissFilter, Table) {
  // The rows around equal 3 walk through the states: 2 misses fail but can still become 3, 3
  // match, and 4 are broken because misses are not taken back. A limit of equal 0 is described as
  // "No miss" instead of with a sign and a number. The unlimited filter is an ordinary LESS_THAN
  // with the largest int32_t as its limit, so 1000 misses pass.
  const std::vector<Row> rows = {
      {"less than 5, 2", Made<MissFilter>(5, LT), Misses(2), true, false, "<color=#00FF00>Miss < 5: 2</color>", nullptr,
       "Miss <color=#FF0000><</color> 5"},
      {"less than 5, 4", Made<MissFilter>(5, LT), Misses(4), true, false, "<color=#00FF00>Miss < 5: 4</color>"},
      {"less than 5, 5", Made<MissFilter>(5, LT), Misses(5), false, true, "<color=#FF0000>Miss < 5: 5</color>",
       "<color=#FF0000>Miss < 5: 5</color>"},
      {"equal 3, 2", Made<MissFilter>(3, EQ), Misses(2), false, false, "<color=#FF0000>Miss = 3: 2</color>"},
      {"equal 3, 3", Made<MissFilter>(3, EQ), Misses(3), true, false, "<color=#00FF00>Miss = 3: 3</color>"},
      {"equal 3, 4", Made<MissFilter>(3, EQ), Misses(4), false, true, "<color=#FF0000>Miss = 3: 4</color>"},
      {"equal 0, 0", Made<MissFilter>(0, EQ), Misses(0), true, false, nullptr, nullptr, "No miss"},
      {"equal 0, 1", Made<MissFilter>(0, EQ), Misses(1), false, true},
      {"more than 3, 3", Made<MissFilter>(3, MT), Misses(3), false, false, nullptr, nullptr,
       "Miss <color=#FF0000>></color> 3"},
      {"more than 3, 4", Made<MissFilter>(3, MT), Misses(4), true, false},
      {"negative limit", Made<MissFilter>(-1, LT), Misses(0), false, true, "<color=#FF0000>Miss < -1: 0</color>",
       nullptr, "No miss"},
      {"unlimited, 1000", [] { return MissFilter::UnlimitMissFilter(); }, Misses(1000), true, false,
       "<color=#00FF00>Miss < 2147483647: 1000</color>", nullptr, "Miss <color=#FF0000><</color> 2147483647"},
      {"as constructed", New<MissFilter>(), Misses(0), false, true, "<color=#FF0000>Miss < 0: 0</color>", nullptr,
       "No miss"},
  };
  for (const Row& row : rows) Check(row);
  // Separate objects matter because a filter's fields can be changed: a caller that edits its own
  // unlimited filter must not change another caller's.
  EXPECT_NE(MissFilter::UnlimitMissFilter(), MissFilter::UnlimitMissFilter()) << "a new filter on every read";
}

TEST(HitCountFilters, Table) {
  // The neighbouring counts are picked to give the wrong answer if read by mistake. In "perfect
  // equal 3, 2" the good and cool counts are both 3, so a filter reading either would match where
  // a miss is expected.
  const std::vector<Row> rows = {
      {"perfect more than 100, 101", Made<PerfectFilter>(100, MT), Hits(101, 7, 9), true, false,
       "<color=#00FF00>Perfect > 100: 101</color>", nullptr, "Perfect <color=#FF0000>></color> 100"},
      {"perfect less than 10, 10", Made<PerfectFilter>(10, LT), Hits(10, 1, 2), false, true,
       "<color=#FF0000>Perfect < 10: 10</color>", "<color=#FF0000>Perfect < 10: 10</color>"},
      {"perfect equal 3, 2", Made<PerfectFilter>(3, EQ), Hits(2, 3, 3), false, false},
      {"perfect equal 3, 4", Made<PerfectFilter>(3, EQ), Hits(4, 3, 3), false, true},
      {"perfect more than 3, 3", Made<PerfectFilter>(3, MT), Hits(3, 9, 9), false, false},
      {"good equal 0, 0", Made<GoodFilter>(0, EQ), Hits(5, 0, 6), true, false, "<color=#00FF00>Good = 0: 0</color>",
       nullptr, "Good <color=#FF0000>=</color> 0"},
      {"good less than 5, 2", Made<GoodFilter>(5, LT), Hits(7, 2, 9), true, false,
       "<color=#00FF00>Good < 5: 2</color>", "<color=#00FF00>Good < 5: 2</color>"},
      {"cool less than 5, 3",
       [] {
         // The threshold is set through the field, and the mode stays the constructed LESS_THAN,
         // which is why the expected text reads "Cool < 5".
         auto f = std::make_shared<CoolFilter>();
         f->cool = 5;
         return f;
       },
       Hits(8, 8, 3), true, false, "<color=#00FF00>Cool < 5: 3</color>", nullptr, "Cool <color=#FF0000><</color> 5"},
      {"cool less than 5, 5",
       [] {
         // This is the boundary case: 5 is not less than 5, so the filter fails, and the count
         // cannot drop again, so it is broken too.
         auto f = std::make_shared<CoolFilter>();
         f->cool = 5;
         return f;
       },
       Hits(0, 0, 5), false, true, "<color=#FF0000>Cool < 5: 5</color>"},
      {"perfect as constructed", New<PerfectFilter>(), Fresh(), false, true, "<color=#FF0000>Perfect < 0: 0</color>"},
      {"good as constructed", New<GoodFilter>(), Fresh(), false, true, "<color=#FF0000>Good < 0: 0</color>"},
      {"cool as constructed", New<CoolFilter>(), Fresh(), false, true, "<color=#FF0000>Cool < 0: 0</color>"},
  };
  for (const Row& row : rows) Check(row);
}

// What the in-game challenge text shows when a song starts.
TEST(ComparingResultFilters, FreshRecordLinesFollowTheBound) {
  // One signature for all six kinds lets the same loops test them. The accuracy maker turns the
  // threshold into a float, where 2147483647 rounds to 2147483648, still far above 0.
  const std::vector<std::function<FilterPtr(int32_t, CompareMode)>> kinds = {
      [](int32_t n, CompareMode m) { return AccuracyFilter::Create(static_cast<float>(n), m); },
      [](int32_t n, CompareMode m) { return ScoreFilter::Create(n, m); },
      [](int32_t n, CompareMode m) { return MissFilter::Create(n, m); },
      [](int32_t n, CompareMode m) { return PerfectFilter::Create(n, m); },
      [](int32_t n, CompareMode m) { return GoodFilter::Create(n, m); },
      [](int32_t n, CompareMode m) {
        auto f = std::make_shared<CoolFilter>();
        f->cool = n;
        // Here the mode has to be set as well, since the loops below pass both LESS_THAN and
        // MORE_THAN.
        f->compareModes = m;
        return f;
      },
  };
  const GameResultRecord fresh;
  for (const auto& make : kinds) {
    // The smallest upper bound is 1, because a fresh record holds 0 and 0 < 0 would already fail.
    for (int32_t threshold : {1, 5, 2147483647}) {
      const FilterPtr filter = make(threshold, LT);
      // FilterPtr does not offer the record methods, so the cast goes to the record interface.
      // Casting to a reference throws std::bad_cast for a kind that lacks it, so no null check is
      // needed.
      const std::string line = dynamic_cast<IResultRecordFilter&>(*filter).LiveUpdate(fresh);
      // rfind with position 0 can only find the text at the very start, which makes this a "starts
      // with" test for the green colour tag.
      EXPECT_EQ(line.rfind("<color=#00FF00>", 0), 0u) << line;
    }
    // A lower bound of 0 is included because 0 > 0 is false: the line must start out red even
    // there.
    for (int32_t threshold : {0, 3}) {
      const FilterPtr filter = make(threshold, MT);
      auto& result = dynamic_cast<IResultRecordFilter&>(*filter);
      EXPECT_EQ(result.LiveUpdate(fresh).rfind("<color=#FF0000>", 0), 0u) << result.LiveUpdate(fresh);
      EXPECT_FALSE(result.IsBroke(fresh)) << "more play can still pass a lower bound";
    }
  }
}

TEST(ComparingResultFilters, NumbersIgnoreTheLocaleGrouping) {
  engine::testing::HeadlessEngine app;
  // With this grouping the score would read 1.234.567 if the filters used the locale. Their lines
  // must keep plain digits, and the point in 97.53 must stay a decimal point.
  Locale::SetNumberFormat({".", 3});
  GameResultRecord record;
  Score(1234567)(record);
  Accuracy(97.53f)(record);
  EXPECT_EQ(ScoreFilter::Create(1000000, MT)->LiveUpdate(record), "<color=#00FF00>Score > 1000000: 1234567</color>");
  EXPECT_EQ(AccuracyFilter::Create(2.5f, MT)->LiveUpdate(record), "<color=#00FF00>Accuracy > 2.5%: 97.53%</color>");
}

TEST(ComparingResultFilters, EndUpdateNeedsAFinishedGame) {
  // The end line is built from the finished game's result, so a null one is refused with an
  // exception instead of giving an empty text.
  EXPECT_THROW(ScoreFilter::Create(1, LT)->EndUpdate(nullptr), std::invalid_argument);
}

// Refusing null in the constructors means that a filter given one of these events can read its
// record without checking for it.
TEST(ComparingResultFilters, GameEventsAlwaysCarryARecord) {
  EXPECT_THROW(GameResultActivity(nullptr), std::invalid_argument);
  EXPECT_THROW(ResultRecordEvent(nullptr), std::invalid_argument);
}
