// The simple filters, one table each: lanes pressed, difficulty, day and
// hour of play, a named action and the game mode. Each answers only for a
// finished game (the action filter only for an action), shows no progress
// and keeps nothing between questions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AchievementFixture.h"
#include "FilterEvents.h"
#include "ResultFilterRows.h"
#include "achievements/filters/ActionEventFilter.h"
#include "achievements/filters/DifficultyModeFilter.h"
#include "achievements/filters/GameModeFilter.h"
#include "achievements/filters/LimitLaneFilter.h"
#include "achievements/filters/PlayAtDayOfWeekFilter.h"
#include "modes/two-player/TwoPlayerGameRecord.h"

using namespace achievement_test;

namespace {

// What every simple filter gives besides its own rule: nothing for a
// running game, an action (unless it is the action filter) or no event,
// and progress 0 of 0 however often it is asked.
void ExpectOnlyFinishedGamesAndNoProgress(BaseAchievementFilter& filter, const RecordPtr& record) {
  // The record is the one the caller has just tested in a finished game, so a refusal here comes
  // from the kind of event and not from what the record holds.
  EXPECT_FALSE(filter.Match(RunningEvent(record))) << "a running game";
  EXPECT_FALSE(filter.Match(Action("cheer")->ToGameEvent())) << "an action";
  EXPECT_FALSE(filter.Match(nullptr)) << "no event";
  result_filter_test::ExpectEmptyProgress(filter);
  result_filter_test::ExpectEmptyProgress(filter);
  EXPECT_FALSE(filter.IsAvatarAchievementFilter());
}

// Goes through OnPressedLane, so repeated presses are dropped by the record and not by the filter:
// 0, 1, 1 leaves two lanes.
RecordPtr Lanes(const std::vector<int32_t>& lanes) {
  auto record = NewRecord();
  for (int32_t lane : lanes) record->OnPressedLane(lane);
  return record;
}

// The limit is an exact number, not a maximum: with limit 2, one lane fails just as three do.
// Repeats do not count, so 3, 0, 3, 2, 0 is three lanes and meets limit 3.
TEST(LimitLaneFilter, ExactlyTheNumberOfDifferentLanesPressed) {
  AchievementWorld w;
  struct Case {
    int32_t limit;
    std::vector<int32_t> lanes;
    bool match;
  };
  const std::vector<Case> cases = {
      {2, {0, 1, 1}, true}, {2, {1}, false},  {2, {0, 1, 3}, false},
      {0, {}, true},        {0, {2}, false},  {3, {3, 0, 3, 2, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", " << c.lanes.size() << " presses");
    auto filter = LimitLaneFilter::Create(c.limit);
    const auto record = Lanes(c.lanes);
    EXPECT_EQ(filter->Match(FinishedEvent(record)), c.match);
    ExpectOnlyFinishedGamesAndNoProgress(*filter, record);
  }
  EXPECT_EQ(Lanes({0, 1, 1})->PressedLaneCount(), 2);
  // The default limit is 0, which a record without presses meets exactly.
  EXPECT_TRUE(LimitLaneFilter().Match(FinishedEvent(NewRecord()))) << "a new filter: no lane touched";
  EXPECT_EQ(LimitLaneFilter::Create(3)->Description(), "Only press on 3 lanes");
}

RecordPtr At(Difficulty difficulty) {
  auto record = NewRecord();
  record->SetDifficulty(difficulty);
  return record;
}

// A harder game does not satisfy an easier filter: Hard refuses hell as well as normal. A new
// filter asks for easy, which is also the default of a new record.
TEST(DifficultyModeFilter, EqualDifficultyOnlyAndPresetsAreNewEachRead) {
  AchievementWorld w;
  struct Case {
    std::string label;
    std::shared_ptr<DifficultyModeFilter> filter;
    Difficulty played;
    bool match;
  };
  const std::vector<Case> cases = {
      {"Hard on hard", DifficultyModeFilter::Hard(), Difficulty::hard, true},
      {"Hard on hell", DifficultyModeFilter::Hard(), Difficulty::hell, false},
      {"Hard on normal", DifficultyModeFilter::Hard(), Difficulty::normal, false},
      {"Easy on easy", DifficultyModeFilter::Easy(), Difficulty::easy, true},
      {"Normal on normal", DifficultyModeFilter::Normal(), Difficulty::normal, true},
      {"Hell on hell", DifficultyModeFilter::Hell(), Difficulty::hell, true},
      {"new on easy", std::make_shared<DifficultyModeFilter>(), Difficulty::easy, true},
      {"new on normal", std::make_shared<DifficultyModeFilter>(), Difficulty::normal, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto record = At(c.played);
    EXPECT_EQ(c.filter->Match(FinishedEvent(record)), c.match);
    ExpectOnlyFinishedGamesAndNoProgress(*c.filter, record);
  }
  // Each call must build its own filter. A filter carries fields such as its owner's id, so a
  // shared preset would let one achievement overwrite another's.
  auto first = DifficultyModeFilter::Hell();
  auto second = DifficultyModeFilter::Hell();
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->GetDifficultMode(), Difficulty::hell);
  EXPECT_EQ(second->GetDifficultMode(), Difficulty::hell);
  EXPECT_EQ(DifficultyModeFilter::Normal()->Description(), "Play in normal mode");
  EXPECT_EQ(DifficultyModeFilter::Hell()->Description(), "Play in hell mode");
}

// A local moment: 2026-01-02 is a Friday.
RecordPtr PlayedOn(int day, int hour, int minute, bool win = true) {
  auto record = NewRecord();
  // Its dayOfWeek field is left at its default: the day comes from the date.
  record->SetDate(engine::DateTime{2026, 1, day, hour, minute, 0});
  record->SetIsWin(win);
  return record;
}

// Only the hour of play is compared with the range, both ends included, and the minutes are
// ignored. For 18 to 20, 20:59 counts as hour 20 and matches, while 21:00 does not. For 9.5 to
// 17.5, 9:59 is hour 9 and too early, 10:00 matches, 17:59 is hour 17 and matches, and 18:00 is
// too late.
TEST(PlayAtDayOfWeekFilter, TheDayAndTheWholeHoursOfTheRange) {
  AchievementWorld w;
  // These are dates in January 2026, not the filter's day numbers, which start at Sunday as 0 and
  // make Friday 5.
  constexpr int kThursday = 1, kFriday = 2, kSunday = 4;
  struct Case {
    int32_t dayOfWeek;
    float from, to;
    int day, hour, minute;
    bool match;
  };
  // A range does not run past midnight: for 22 to 2, hour 23 is above the end and hour 1 is below
  // the start, so neither matches. From 0 to 0 is still one full hour, so 0:59 matches and 1:00
  // does not. Day 8 equals no weekday and so matches nothing.
  const std::vector<Case> cases = {
      {5, 18, 20, kFriday, 18, 0, true},     {5, 18, 20, kFriday, 20, 59, true},
      {5, 18, 20, kFriday, 17, 59, false},   {5, 18, 20, kFriday, 21, 0, false},
      {5, 18, 20, kThursday, 19, 0, false},  {5, 22, 2, kFriday, 23, 0, false},
      {5, 22, 2, kFriday, 1, 0, false},      {5, 9.5f, 17.5f, kFriday, 10, 0, true},
      {5, 9.5f, 17.5f, kFriday, 17, 59, true}, {5, 9.5f, 17.5f, kFriday, 9, 59, false},
      {5, 9.5f, 17.5f, kFriday, 18, 0, false}, {8, 0, 23, kFriday, 12, 0, false},
      {0, 0, 0, kSunday, 0, 59, true},       {0, 0, 0, kSunday, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.dayOfWeek << " " << c.from << " to " << c.to << " at Jan " << c.day
                                    << " " << c.hour << ":" << c.minute);
    auto filter = PlayAtDayOfWeekFilter::Create(c.dayOfWeek, c.from, c.to);
    // The result of the game plays no part: a lost song at the right time counts like a won one.
    for (bool win : {true, false}) {
      const auto record = PlayedOn(c.day, c.hour, c.minute, win);
      EXPECT_EQ(filter->Match(FinishedEvent(record)), c.match) << (win ? "won" : "lost");
      ExpectOnlyFinishedGamesAndNoProgress(*filter, record);
    }
  }
  EXPECT_EQ(PlayAtDayOfWeekFilter::Create(5, 18, 20)->Description(), "Playing from 18 to 20 on Friday");
  EXPECT_EQ(PlayAtDayOfWeekFilter().Description(), "Playing from 0 to 0 on Sunday");
  // Hours print without a decimal part unless they have one: 7, but 9.5.
  EXPECT_EQ(PlayAtDayOfWeekFilter::Create(6, 7, 9.5f)->Description(), "Playing from 7 to 9.5 on Saturday");
  // A day number without a name is printed as the number itself.
  EXPECT_EQ(PlayAtDayOfWeekFilter::Create(8, 0, 1)->Description(), "Playing from 0 to 1 on 8");
}

// Case and spaces count, so "Cheer" and "cheer " both miss. An empty id is not a wildcard: it
// matches an action with an empty id and refuses "cheer".
TEST(ActionEventFilter, TheSameIdCharacterForCharacter) {
  AchievementWorld w;
  struct Case {
    std::string filterId, fired;
    bool match;
  };
  const std::vector<Case> cases = {
      {"cheer", "cheer", true}, {"cheer", "Cheer", false}, {"cheer", "cheer ", false}, {"", "", true},
      {"", "cheer", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.filterId + "' against '" + c.fired + "'");
    ActionEventFilter filter;
    filter.eventId = c.filterId;
    EXPECT_EQ(filter.Match(Action(c.fired)->ToGameEvent()), c.match);
    EXPECT_EQ(filter.Match(Action(c.fired)->ToGameEvent()), c.match) << "asked again: no state kept";
    // The shared helper cannot be used here, because it expects a "cheer" action to be refused,
    // and that is just what this filter may accept. The refusals are therefore written out.
    EXPECT_FALSE(filter.Match(FinishedEvent(NewRecord()))) << "a finished song";
    EXPECT_FALSE(filter.Match(RunningEvent(NewRecord())));
    EXPECT_FALSE(filter.Match(nullptr));
    EXPECT_EQ(filter.Progress().Target(), 0);
  }
  ActionEventFilter cheer;
  cheer.eventId = "cheer";
  EXPECT_EQ(cheer.Description(), "Hit cheer");
  EXPECT_EQ(ActionEventFilter().Description(), "Hit ");
}

RecordPtr InMode(GameMode mode) {
  auto record = NewRecord();
  record->SetGameMode(mode);
  return record;
}

// The flag turns the question round: the filter matches when "the modes are equal" has the same
// value as playedInMode. A story game against FreePlay with the flag false gives false and false,
// so it matches; with the flag true it does not.
TEST(GameModeFilter, PlayedInTheModeOrInAnyOther) {
  AchievementWorld w;
  struct Case {
    std::string label;
    GameMode filterMode;
    bool playedInMode;
    // A builder and not a mode, so that a row can supply a two-player record where InMode would
    // make a plain one.
    std::function<RecordPtr()> record;
    bool match;
  };
  const std::vector<Case> cases = {
      {"story in story", GameMode::StoryMode, true, [] { return InMode(GameMode::StoryMode); }, true},
      {"story not in story", GameMode::StoryMode, false, [] { return InMode(GameMode::StoryMode); }, false},
      {"story not in free play", GameMode::FreePlay, false, [] { return InMode(GameMode::StoryMode); }, true},
      {"story in free play", GameMode::FreePlay, true, [] { return InMode(GameMode::StoryMode); }, false},
      {"two-player set to free play, in two-player", GameMode::TwoJiver, true,
       [] {
         // The record keeps answering TwoJiver after free play is stored in it, so the filter has
         // to go by what the record reports and match two-player.
         auto record = std::make_shared<TwoPlayerGameRecord>();
         record->SetGameMode(GameMode::FreePlay);
         return record;
       },
       true},
      {"two-player set to free play, in free play", GameMode::FreePlay, true,
       [] {
         // The same record against free play: the stored mode must not leak through, so this one
         // is refused.
         auto record = std::make_shared<TwoPlayerGameRecord>();
         record->SetGameMode(GameMode::FreePlay);
         return record;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    GameModeFilter filter;
    filter.gameMode = c.filterMode;
    filter.playedInMode = c.playedInMode;
    const auto record = c.record();
    EXPECT_EQ(filter.Match(FinishedEvent(record)), c.match);
    ExpectOnlyFinishedGamesAndNoProgress(filter, record);
  }
  // A new filter asks for free play with the flag true, and a new record defaults to free play, so
  // the two match without any setup.
  GameModeFilter fresh;
  EXPECT_EQ(fresh.GameMode(), GameMode::FreePlay);
  EXPECT_TRUE(fresh.PlayedInMode());
  EXPECT_TRUE(fresh.Match(FinishedEvent(NewRecord()))) << "a new filter: free play";
  // The mode name of a new filter is empty, so the green tag encloses nothing.
  EXPECT_EQ(fresh.Description(), "Finish song in <color=#00FF00></color> mode");
  // Every ~mode~ in the text is replaced, not just the first.
  EXPECT_EQ(fresh.ReplaceKeywords("In ~mode~, then ~mode~ again"),
            "In <color=#00FF00></color>, then <color=#00FF00></color> again");
  // Keywords this filter does not know stay in the text unchanged.
  EXPECT_EQ(fresh.ReplaceKeywords("No keyword ~songName~"), "No keyword ~songName~");
}

}  // namespace
