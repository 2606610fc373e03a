// The stage counter: which range a new count fires, the shown text, and a
// counter without a text or with a range missing its action.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TriggerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Text.h"
#include "gameplay/GameCounter.h"

namespace {

using engine::testing::HeadlessEngine;
using Record = std::shared_ptr<std::vector<std::string>>;

struct Range {
  // Both ends belong to the range: for {2, 4} a count of 2 fires, and so does a count of 4.
  float min, max;
  std::string name;
};

// A counter with the given ranges, each firing an action that records its name.
struct Counter {
  // The body may use `record` although it is declared further down, because member initialisers
  // run before the constructor body. All actions share that one list, so it shows the firings in
  // order across ranges.
  explicit Counter(const std::vector<Range>& ranges) {
    counter = engine::GameObject::New("Counter")->AddComponent<GameCounter>();
    for (const Range& range : ranges) {
      const auto action = gameplay_test::RecordingTriggers({range.name}, record).front();
      counter->listEvents.push_back({range.min, range.max, action});
    }
  }
  Record record = std::make_shared<std::vector<std::string>>();
  GameCounter* counter = nullptr;
};

struct CountCase {
  const char* what;
  std::vector<Range> ranges;
  // Put in place with SetCount, which fires nothing, so `fired` lists what the amounts alone
  // caused.
  float start;
  std::vector<float> amounts;
  std::vector<std::string> fired;
};

TEST(GameCounter, ACountFiresTheFirstRangeHoldingTheNewCount) {
  // The ranges overlap at 5, where the one listed first wins.
  const std::vector<Range> spins = {{3, 5, "first"}, {5, 8, "second"}};
  // The amounts add up, and the ranges are checked against each new total. By 1 from 0, the totals
  // 1 and 2 fire nothing, 3, 4 and 5 fire "first", 6 and 7 fire "second". In "past both ends" the
  // totals are 1.5 and 4.5, which miss {2, 4} on either side.
  const CountCase cases[] = {
      {"landing on countMin", {{2, 4, "r"}}, 0, {2}, {"r"}},
      {"landing on countMax", {{2, 4, "r"}}, 0, {4}, {"r"}},
      {"past both ends", {{2, 4, "r"}}, 0, {1.5f, 3}, {}},
      {"5 lies in both: only the first", spins, 4, {1}, {"first"}},
      {"by 1 from 0", spins, 0, {1, 1, 1, 1, 1, 1, 1}, {"first", "first", "first", "second", "second"}},
      {"a negative amount", spins, 9, {-2}, {"second"}},
      {"six turns of the spinning prop", spins, 0, {1, 1, 1, 1, 1, 1}, {"first", "first", "first", "second"}},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessEngine app;
    Counter f(c.ranges);
    f.counter->SetCount(c.start);
    for (float amount : c.amounts) f.counter->Count(amount);
    EXPECT_EQ(*f.record, c.fired);
  }
}

TEST(GameCounter, SetCountFiresNothingAndTheNextCountOfZeroDoes) {
  HeadlessEngine app;
  Counter f({{3, 5, "r"}});
  f.counter->SetCount(4);
  EXPECT_TRUE(f.record->empty());
  EXPECT_EQ(f.counter->currentCount, 4);
  // Adding 0 leaves the total at 4, yet the ranges are still checked, so the range that SetCount
  // passed over in silence fires now.
  f.counter->Count(0);
  EXPECT_EQ(*f.record, std::vector<std::string>{"r"});
}

struct TextCase {
  std::string prefix, suffix;
  // The shown number is count plus offset: 1 with an offset of -2 reads "<-1>".
  float offset, count;
  std::string shown;
};

TEST(GameCounter, TheTextShowsPrefixTheOffsetCountInShortestFormAndSuffix) {
  const TextCase cases[] = {
      {"", "", 1, 0, "1"},
      {"Spins: ", "", 0, 3, "Spins: 3"},
      {"", " x", 0, 1.5f, "1.5 x"},
      {"<", ">", -2, 1, "<-1>"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.shown);
    HeadlessEngine app;
    // This range holds the raw count 0 and nothing else. In the first case the text shows 1 and
    // the range still fires, so the match is made without the offset.
    Counter f({{0, 0, "zero"}});
    auto* text = engine::GameObject::New("Text")->AddComponent<engine::Text>();
    f.counter->counterText = engine::Ref<engine::Text>(text);
    f.counter->prefixCounterText = c.prefix;
    f.counter->afterFixCounterText = c.suffix;
    f.counter->offsetCountDisplay = c.offset;
    f.counter->Count(c.count);
    EXPECT_EQ(text->text, c.shown);
    EXPECT_EQ(f.counter->currentCount, c.count) << "the offset is for the display only";
    EXPECT_EQ(f.record->size(), c.count == 0 ? 1u : 0u);
  }
}

TEST(GameCounter, WithoutATextTheRangesStillFire) {
  HeadlessEngine app;
  Counter f({{1, 1, "r"}});
  f.counter->Count(1);
  EXPECT_EQ(*f.record, std::vector<std::string>{"r"});
}

TEST(GameCounter, AMatchingRangeWithoutAnActionWarnsOnceAndFiresNoLaterRange) {
  HeadlessEngine app;
  Counter f({{5, 8, "later"}});
  // Placed in front, this range holds 5 and 6, which "later" holds as well. It takes both counts
  // without firing anything, and the two misses give a single warning. The third count reaches 7,
  // outside {0, 6}, and so gets through to "later".
  f.counter->listEvents.insert(f.counter->listEvents.begin(), GameCounterEvent{0, 6, {}});
  f.counter->Count(5);
  f.counter->Count(1);
  EXPECT_TRUE(f.record->empty());
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "GameCounter"), 1);
  f.counter->Count(1);
  EXPECT_EQ(*f.record, std::vector<std::string>{"later"});
}

}  // namespace
