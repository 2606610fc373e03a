// The composite filters: combined (AND), or (alternatives of combined
// filters) and multiple (AND or OR by mode): their answers, where they stop
// asking, their broken states and texts, and what of their parts reaches
// the achievement that holds them.
#include <gtest/gtest.h>

#include "AchievementFixture.h"
#include "achievements/GeneralAchievement.h"
#include "achievements/filters/CombinedFilter.h"
#include "achievements/filters/MultipleFilter.h"
#include "achievements/filters/NoneVolatineCountableFilter.h"
#include "achievements/filters/OrFilter.h"
#include "achievements/filters/SongFilter.h"
#include "achievements/filters/WeekFilter.h"
#include "engine/render/Sprite.h"

using namespace achievement_test;

namespace {

// A record filter with a fixed answer, broken state and lines, that counts
// the questions it gets.
class RecordProbe : public ProbeFilter, public IResultRecordFilter {
 public:
  // The answer goes to ProbeFilter, which gives it in Match() and notes each question in `asked`.
  // The broken state is separate, so a probe can match and still be broken.
  RecordProbe(bool answer, bool broken, std::string line) : ProbeFilter(answer), broken(broken), line(std::move(line)) {}
  bool IsBroke(const GameResultRecord&) override {
    // Counted before answering, so a test can tell from the number whether a composite stopped
    // before it reached this probe.
    ++brokeAsked;
    return broken;
  }
  std::string LiveUpdate(const GameResultRecord&) override { return line; }
  // The "end " prefix here and "desc " below show which text method a composite called on its
  // parts.
  std::string EndUpdate(const std::shared_ptr<GameResultActivity>&) override { return "end " + line; }
  std::string Description() override { return "desc " + line; }

  bool broken;
  std::string line;
  int brokeAsked = 0;
};

std::shared_ptr<RecordProbe> Rec(bool answer = true, bool broken = false, std::string line = "") {
  return std::make_shared<RecordProbe>(answer, broken, std::move(line));
}
std::shared_ptr<CombinedFilter> Combined(std::vector<FilterPtr> filters) {
  auto filter = std::make_shared<CombinedFilter>();
  filter->filters = std::move(filters);
  return filter;
}
// The alternatives must be combined filters, so even a single filter has to be wrapped in
// Combined() first.
std::shared_ptr<OrFilter> Or(std::vector<std::shared_ptr<CombinedFilter>> alternatives) {
  auto filter = std::make_shared<OrFilter>();
  filter->orCollection = std::move(alternatives);
  return filter;
}
std::shared_ptr<GameResultActivity> Result() {
  return std::make_shared<GameResultActivity>(Record("song1"));
}
// A result activity is itself a game event, so it goes straight to Match() without a conversion.
std::shared_ptr<IGameEvent> Event() { return Result(); }

}  // namespace

TEST(CombinedFilter, EmptyMatchesEverythingAndSaysNothing) {
  AchievementWorld w;
  CombinedFilter empty;
  EXPECT_TRUE(empty.Match(Event()));
  // Without parts nobody looks at the event, so even a null one gets the yes of an empty AND.
  EXPECT_TRUE(empty.Match(nullptr));
  EXPECT_FALSE(empty.IsBroke(*Record("song1")));
  EXPECT_EQ(empty.LiveUpdate(*Record("song1")), "");
  EXPECT_EQ(empty.EndUpdate(Result()), "");
  EXPECT_EQ(empty.Description(), "");
  EXPECT_EQ(empty.Progress().Current(), 0);
  EXPECT_EQ(empty.Progress().Target(), 0);
}

TEST(CombinedFilter, JoinsRecordLinesAndAllDescriptions) {
  AchievementWorld w;
  auto plain = std::make_shared<ProbeFilter>(true);  // a non-record filter, such as a day of the week
  auto combined = Combined({Rec(true, false, "A"), plain, Rec(true, false, ""), Rec(true, false, "C")});
  // The plain probe is left out because it has no record line, but the empty line of the third
  // part is kept and shows as a blank line between A and C.
  EXPECT_EQ(combined->LiveUpdate(*Record("song1")), "A\n\nC");
  EXPECT_EQ(combined->EndUpdate(Result()), "end A\nend \nend C");
  EXPECT_EQ(Combined({Rec(true, false, "A"), Rec(true, false, "B")})->Description(), "desc A & desc B");
  EXPECT_EQ(Combined({Rec(true, false, "A")})->Description(), "desc A");
  EXPECT_FALSE(combined->IsBroke(*Record("song1")));
}

TEST(CombinedFilter, StopsAtTheFirstFailureAndTheFirstBreak) {
  AchievementWorld w;
  auto counting = std::make_shared<NoneVolatineCountableFilter>();
  // A counter throws on Match() while its id is unset. No achievement owns this one to hand its id
  // down, so the test sets it.
  counting->achievementId = "nested";
  counting->targets = {std::make_shared<ProbeFilter>(true)};
  auto failing = Rec(false);
  EXPECT_FALSE(Combined({failing, counting})->Match(Event()));
  // The stored count shows whether the counter was asked. It stays 0 behind a failing filter, so
  // the order of the parts decides which events a nested counter gets to count.
  EXPECT_EQ(Store().GetCounter("nested"), 0);
  EXPECT_TRUE(Combined({Rec(true), counting})->Match(Event()) == false);  // EQUALS 0 after one count
  EXPECT_EQ(Store().GetCounter("nested"), 1);

  auto broken = Rec(true, true);
  auto later = Rec(true, true);
  // The plain probe in the middle has no broken state to ask for. The first part settles the
  // answer, so `later` is never asked although it is broken as well.
  EXPECT_TRUE(Combined({broken, std::make_shared<ProbeFilter>(), later})->IsBroke(*Record("song1")));
  EXPECT_EQ(later->brokeAsked, 0);
}

// The reverse of an empty CombinedFilter: with no alternative there is none that could match and
// none that is still unbroken.
TEST(OrFilter, EmptyMatchesNothingAndIsBroken) {
  AchievementWorld w;
  OrFilter empty;
  EXPECT_FALSE(empty.Match(Event()));
  EXPECT_TRUE(empty.IsBroke(*Record("song1")));
  EXPECT_EQ(empty.LiveUpdate(*Record("song1")), "");
  EXPECT_EQ(empty.EndUpdate(Result()), "");
  EXPECT_EQ(empty.Description(), "");
  EXPECT_EQ(empty.Progress().Target(), 0);
}

TEST(OrFilter, AsksAlternativesUntilOneMatches) {
  struct Case {
    bool first, second, answer;
    size_t secondAsked;
  };
  // The first alternative is asked in each case, the second only after a no, so a counter inside a
  // later alternative misses events that an earlier one has matched.
  for (const Case& c : {Case{true, true, true, 0}, Case{false, true, true, 1}, Case{false, false, false, 1}}) {
    AchievementWorld w;
    auto one = Rec(c.first);
    auto two = Rec(c.second);
    EXPECT_EQ(Or({Combined({one}), Combined({two})})->Match(Event()), c.answer);
    EXPECT_EQ(one->asked.size(), 1u);
    EXPECT_EQ(two->asked.size(), c.secondAsked);
  }
}

TEST(OrFilter, IsBrokenOnlyWhenEveryAlternativeIs) {
  struct Case {
    bool first, second, broken;
    int secondAsked;
  };
  // One unbroken alternative is enough to keep the whole filter alive. With {false, true} the
  // first is unbroken, so the answer is known and the second is not asked.
  for (const Case& c : {Case{true, false, false, 1}, Case{true, true, true, 1}, Case{false, true, false, 0}}) {
    AchievementWorld w;
    auto one = Rec(true, c.first);
    auto two = Rec(true, c.second);
    EXPECT_EQ(Or({Combined({one}), Combined({two})})->IsBroke(*Record("song1")), c.broken);
    EXPECT_EQ(two->brokeAsked, c.secondAsked);
  }
  AchievementWorld w;
  // An alternative without record filters (only a day of the week) is never broken.
  EXPECT_FALSE(Or({Combined({std::make_shared<ProbeFilter>()})})->IsBroke(*Record("song1")));
  EXPECT_EQ(Or({Combined({std::make_shared<ProbeFilter>()})})->LiveUpdate(*Record("song1")), "");
}

TEST(OrFilter, TextsFollowOneAnother) {
  AchievementWorld w;
  auto filter = Or({Combined({Rec(true, false, "one")}), Combined({Rec(true, false, "two"), Rec(true, false, "three")})});
  EXPECT_EQ(filter->LiveUpdate(*Record("song1")), "one\ntwo\nthree");
  // Live lines use a line break both between alternatives and within one, so the grouping is lost
  // there. The description keeps it: a line break separates alternatives and " & " joins the parts
  // of one.
  EXPECT_EQ(filter->Description(), "desc one\ndesc two & desc three");
}

TEST(MultipleFilter, EmptyAnswersNothingInBothModes) {
  AchievementWorld w;
  for (auto mode : {FilterConditionMode::AND, FilterConditionMode::OR}) {
    MultipleFilter empty;
    empty.ConditionMode = mode;
    // An empty list gives no in AND mode too, unlike an empty CombinedFilter, which matches
    // everything.
    EXPECT_FALSE(empty.Match(Event()));
    EXPECT_FALSE(empty.IsAvatarAchievementFilter());
    EXPECT_EQ(empty.Icon(), nullptr);
    EXPECT_EQ(empty.ReplaceKeywords("~week~"), "~week~");
    EXPECT_EQ(empty.Description(), "");
    EXPECT_EQ(empty.Progress().Target(), 0);
  }
}

TEST(MultipleFilter, StopsWhereTheModeKnowsTheAnswer) {
  struct Case {
    FilterConditionMode mode;
    bool first, second, answer;
    size_t firstAsked, secondAsked;
  };
  const Case cases[] = {
      {FilterConditionMode::AND, false, true, false, 1, 0},
      {FilterConditionMode::AND, true, true, true, 1, 1},
      {FilterConditionMode::OR, true, false, true, 1, 0},
      {FilterConditionMode::OR, false, false, false, 1, 1},
      {static_cast<FilterConditionMode>(2), true, true, false, 0, 0},
  };
  // The last case stores a mode that is neither AND nor OR. The filter then answers no without
  // asking a target, even though both would accept.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    AchievementWorld w;
    auto one = std::make_shared<ProbeFilter>(c.first);
    auto two = std::make_shared<ProbeFilter>(c.second);
    MultipleFilter filter;
    filter.ConditionMode = c.mode;
    filter.targets = {one, two};
    EXPECT_EQ(filter.Match(Event()), c.answer);
    EXPECT_EQ(one->asked.size(), c.firstAsked);
    EXPECT_EQ(two->asked.size(), c.secondAsked);
  }
}

TEST(MultipleFilter, OnlyTheBaseMatchWantsAnAchievementId) {
  AchievementWorld w;
  auto target = std::make_shared<ProbeFilter>(true);
  MultipleFilter own;
  own.targets = {target};
  EXPECT_TRUE(own.Match(Event()));
  // The qualified call bypasses MultipleFilter's own Match(). The base version answers no while
  // the id is unset and does not reach the target, so its count stays at the 1 from the call
  // before.
  EXPECT_FALSE(own.BaseMultipleFilter::Match(Event()));
  EXPECT_EQ(target->asked.size(), 1u);
  own.SetAchievementId("ach");
  EXPECT_TRUE(own.BaseMultipleFilter::Match(Event()));
}

TEST(MultipleFilter, TheFirstAvatarTargetGivesTheIconAndKeywordsPassInOrder) {
  AchievementWorld w;
  auto week = WeekFilter::Create(1);
  w.level->listSong[0]->opCharacterIcon = std::make_shared<engine::Sprite>();
  auto song = SongFilter::Create(1);
  MultipleFilter weekFirst;
  weekFirst.targets = {week, song};
  // Week 1 takes its icon from the first song in the list, while the song filter points to the
  // second. Getting the first song's icon shows that the week target was used.
  EXPECT_EQ(weekFirst.Icon(), w.level->listSong[0]->opCharacterIcon);

  auto avatarCounter = std::make_shared<NoneVolatineCountableFilter>();
  avatarCounter->targets = {song};
  MultipleFilter counterFirst;
  counterFirst.targets = {avatarCounter, week};
  EXPECT_TRUE(counterFirst.IsAvatarAchievementFilter());
  // The counter counts as an avatar filter because its target is one, and being first it decides
  // the icon. Its null is returned as it is; the week filter behind it is not tried, although it
  // has an icon.
  EXPECT_EQ(counterFirst.Icon(), nullptr);

  // The week filter's keywords first, then the song's; unknown ones stay.
  EXPECT_EQ(weekFirst.ReplaceKeywords("~week~ ~singer~ ~songName~ ~other~"), "1 First Singer Song Two ~other~");
}

TEST(CompositeFilters, KeywordsReachTheAchievementOnlyThroughCountingAndMultipleFilters) {
  AchievementWorld w;
  auto song = SongFilter::Create(0);
  auto counter = std::make_shared<NoneVolatineCountableFilter>();
  counter->targets = {song};
  EXPECT_EQ(counter->ReplaceKeywords("Win ~songName~"), "Win Song One");

  auto achievement = std::make_shared<GeneralAchievement>();
  achievement->title = "Win ~songName~";
  // This is the same song filter that worked inside the counter. Wrapped in a combined filter its
  // keywords no longer reach the title, so the text stays unchanged.
  achievement->filters = {Combined({song})};
  EXPECT_EQ(achievement->Title(), "Win ~songName~");
  EXPECT_FALSE(achievement->UseAvatarAchievementFilter());
}
