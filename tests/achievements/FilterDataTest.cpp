// The filter kinds of the data files: a file with one entry of every
// result and simple kind reads back with its fields, fields left out keep the values of a new
// filter, a bad entry is dropped with one error naming it while the others
// load, and one id is one object for every achievement that names it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AchievementFixture.h"
#include "achievements/AchievementDataReader.h"
#include "achievements/filters/AccuracyFilter.h"
#include "achievements/filters/ActionEventFilter.h"
#include "achievements/filters/CoolFilter.h"
#include "achievements/filters/DifficultyModeFilter.h"
#include "achievements/filters/GameModeFilter.h"
#include "achievements/filters/GoodFilter.h"
#include "achievements/filters/LimitLaneFilter.h"
#include "achievements/filters/MaxTopPercentFilter.h"
#include "achievements/filters/MissFilter.h"
#include "achievements/filters/PerfectFilter.h"
#include "achievements/filters/PlayAtDayOfWeekFilter.h"
#include "achievements/filters/ScoreFilter.h"
#include "achievements/filters/SongFilter.h"
#include "achievements/filters/TopPercentFilter.h"

using namespace achievement_test;

namespace {

// Wraps the entries in the object the reader expects. The caller supplies complete JSON objects
// separated by commas; malformed text makes the JSON parser throw before the reader is reached, so
// bad entries in these tests are still valid JSON. The file name passed here is the prefix of the
// logged errors checked further down.
std::map<std::string, FilterPtr> ReadFilters(const std::string& entries) {
  return AchievementDataReader::WithBuiltInKinds().ReadFilters(nlohmann::json::parse("{\"filters\": [" + entries + "]}"),
                                                               "filters.json");
}

// One row per kind: the entry with every field set, the same kind with
// none, and what each must hold.
struct KindCase {
  // Used twice: as the kind written into the entry and as the tail of its id, so ScoreFilter
  // yields the ids set_ScoreFilter and unset_ScoreFilter. A second row of the same kind would
  // therefore clash with the first.
  std::string kind;
  // A piece of JSON without braces or a leading comma, because the test adds the comma itself. It
  // is empty for a kind that has no fields of its own.
  std::string fields;
  // Both checks get the whole map and the id to look up, so that each row can convert the entry to
  // its own filter type.
  std::function<void(const std::map<std::string, FilterPtr>&, const std::string& id)> set, unset;
};

// A comparing result filter: its threshold and mode as set, and a new
// filter's 0 and LESS_THAN when left out.
template <class Filter, class Value>
KindCase Comparing(const std::string& kind, Value Filter::*threshold, const std::string& field, Value set) {
  // The stream prints 97.5f as 97.5 and 500 as 500. It keeps six significant digits by default, so
  // a threshold needing more would come back changed and fail the exact comparison below.
  std::ostringstream value;
  value << set;
  // For the score row this gives "score": 500, "compareModes": "MORE_THAN". The mode must differ
  // from the LESS_THAN of a new filter, or a reader that ignored the field would still pass.
  return {kind, "\"" + field + "\": " + value.str() + R"(, "compareModes": "MORE_THAN")",
          [threshold, set](auto& f, auto& id) {
            // The member pointer and the value are captured by copy, since the lambda is stored in
            // the table and runs long after this function has returned.
            EXPECT_EQ(As<Filter>(f, id).*threshold, set);
            EXPECT_EQ(As<Filter>(f, id).compareModes, CompareMode::MORE_THAN);
          },
          [threshold](auto& f, auto& id) {
            // Value{} is zero in the type of the threshold, so the one template serves both the
            // float accuracy and the integer counts.
            EXPECT_EQ(As<Filter>(f, id).*threshold, Value{});
            EXPECT_EQ(As<Filter>(f, id).compareModes, CompareMode::LESS_THAN);
          }};
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid and both loops of the test walk the same rows in the same order. A new kind needs
// only a row here, with set values that differ from the defaults its second check expects.
const std::vector<KindCase>& KindCases() {
  static const std::vector<KindCase> cases = {
      Comparing("AccuracyFilter", &AccuracyFilter::accuracy, "accuracy", 97.5f),
      Comparing("ScoreFilter", &ScoreFilter::score, "score", 500),
      Comparing("MissFilter", &MissFilter::totalMiss, "totalMiss", 3),
      Comparing("PerfectFilter", &PerfectFilter::perfect, "perfect", 100),
      Comparing("GoodFilter", &GoodFilter::good, "good", 7),
      Comparing("CoolFilter", &CoolFilter::cool, "cool", 5),
      {"TopPercentFilter", R"("rating": 2.5)",
       [](auto& f, auto& id) { EXPECT_EQ(As<TopPercentFilter>(f, id).rating, 2.5f); },
       [](auto& f, auto& id) { EXPECT_EQ(As<TopPercentFilter>(f, id).rating, 0.0f); }},
      {"MaxTopPercentFilter", "", [](auto& f, auto& id) { As<MaxTopPercentFilter>(f, id); },
       [](auto& f, auto& id) { As<MaxTopPercentFilter>(f, id); }},
      {"LimitLaneFilter", R"("limitLane": 3)",
       [](auto& f, auto& id) { EXPECT_EQ(As<LimitLaneFilter>(f, id).limitLane, 3); },
       [](auto& f, auto& id) { EXPECT_EQ(As<LimitLaneFilter>(f, id).limitLane, 0); }},
      {"DifficultyModeFilter", R"("difficultMode": "hard")",
       [](auto& f, auto& id) { EXPECT_EQ(As<DifficultyModeFilter>(f, id).difficultMode, Difficulty::hard); },
       [](auto& f, auto& id) { EXPECT_EQ(As<DifficultyModeFilter>(f, id).difficultMode, Difficulty::easy); }},
      {"PlayAtDayOfWeekFilter", R"("dayOfWeek": "Friday", "fromHour": 9.5, "toHour": 20)",
       [](auto& f, auto& id) {
         auto& day = As<PlayAtDayOfWeekFilter>(f, id);
         // The day name in the entry is stored as a number, and Friday becomes 5.
         EXPECT_EQ(day.dayOfWeek, 5);
         EXPECT_EQ(day.fromHour, 9.5f);
         // The entry writes 20 without a decimal point, which shows that a whole JSON number is
         // accepted for a float hour, while 9.5 shows that fractions survive.
         EXPECT_EQ(day.toHour, 20.0f);
       },
       [](auto& f, auto& id) {
         auto& day = As<PlayAtDayOfWeekFilter>(f, id);
         EXPECT_EQ(day.dayOfWeek, 0);
         EXPECT_EQ(day.fromHour, 0.0f);
         EXPECT_EQ(day.toHour, 0.0f);
       }},
      {"ActionEventFilter", R"("eventId": "cheer")",
       [](auto& f, auto& id) { EXPECT_EQ(As<ActionEventFilter>(f, id).eventId, "cheer"); },
       [](auto& f, auto& id) { EXPECT_EQ(As<ActionEventFilter>(f, id).eventId, ""); }},
      {"GameModeFilter", R"("gameMode": 1, "playedInMode": false)",
       [](auto& f, auto& id) {
         auto& mode = As<GameModeFilter>(f, id);
         // The entry gives the mode as the number 1. Both set values are the opposite of the
         // defaults checked below, FreePlay and true, so a field that was not read would show.
         EXPECT_EQ(mode.GameMode(), GameMode::StoryMode);
         EXPECT_FALSE(mode.PlayedInMode());
       },
       [](auto& f, auto& id) {
         auto& mode = As<GameModeFilter>(f, id);
         EXPECT_EQ(mode.GameMode(), GameMode::FreePlay);
         EXPECT_TRUE(mode.PlayedInMode());
       }},
      {"SongFilter", R"("targetSpecificSong": true, "songId": "song2", "songIndex": 4)",
       [](auto& f, auto& id) {
         auto& song = As<SongFilter>(f, id);
         EXPECT_TRUE(song.TargetSpecificSong());
         EXPECT_EQ(song.songId, "song2");
         EXPECT_EQ(song.songIndex, 4);
       },
       [](auto& f, auto& id) {
         auto& song = As<SongFilter>(f, id);
         EXPECT_FALSE(song.TargetSpecificSong());
         EXPECT_EQ(song.songId, "");
         EXPECT_EQ(song.songIndex, 0);
       }},
  };
  return cases;
}

}  // namespace

TEST(FilterData, EveryKindReadsItsFieldsAndLeftOutFieldsKeepANewFiltersValues) {
  // The world stays alive for the whole test because its app holds the log that is counted on the
  // last line.
  AchievementWorld w;
  std::string entries;
  for (const KindCase& c : KindCases()) {
    if (!entries.empty()) entries += ", ";
    // The ScoreFilter row becomes two entries: one with id set_ScoreFilter, the owner and the
    // fields, and one with id unset_ScoreFilter that holds nothing but id and kind. The
    // empty-fields check avoids a stray comma, which would make the whole document unparsable.
    entries += R"({"id": "set_)" + c.kind + R"(", "kind": ")" + c.kind + R"(", "achievementId": "owner")" +
               (c.fields.empty() ? "" : ", " + c.fields) +
               R"(}, {"id": "unset_)" + c.kind + R"(", "kind": ")" + c.kind + R"("})";
  }
  const auto filters = ReadFilters(entries);
  // Two entries per row, so 14 rows must give 28 filters. A dropped entry or two entries sharing
  // an id would make the map smaller.
  EXPECT_EQ(filters.size(), 2 * KindCases().size());
  for (const KindCase& c : KindCases()) {
    // Adds the kind to any failure below, since the checks inside the lambdas would otherwise
    // report the same lines for several kinds.
    SCOPED_TRACE(c.kind);
    c.set(filters, "set_" + c.kind);
    c.unset(filters, "unset_" + c.kind);
    EXPECT_EQ(filters.at("set_" + c.kind)->name, "set_" + c.kind) << "the asset name is the id";
    EXPECT_EQ(filters.at("set_" + c.kind)->achievementId, "owner");
    EXPECT_EQ(filters.at("unset_" + c.kind)->achievementId, "");
  }
  // Leaving fields out is normal input and must log no error, not even for entries made of id and
  // kind alone.
  EXPECT_EQ(w.app.logs().Count(engine::LogLevel::Error), 0);
}

TEST(FilterData, EnumerationsByNumberOrNameAndAnyDayNumber) {
  AchievementWorld w;
  // Each entry takes a form the table above does not: a difficulty by number, a game mode by name
  // and a day beyond the week. The hours run from 22 to 2, and reading the entry raises no error
  // although the start is later than the end.
  const auto filters = ReadFilters(R"(
    {"id": "hell", "kind": "DifficultyModeFilter", "difficultMode": 3},
    {"id": "story", "kind": "GameModeFilter", "gameMode": "StoryMode"},
    {"id": "day8", "kind": "PlayAtDayOfWeekFilter", "dayOfWeek": 8, "fromHour": 22, "toHour": 2})");
  EXPECT_EQ(As<DifficultyModeFilter>(filters, "hell").difficultMode, Difficulty::hell);
  EXPECT_EQ(As<GameModeFilter>(filters, "story").GameMode(), GameMode::StoryMode);
  // The number is kept as written, neither wrapped to a weekday nor refused, so code that uses
  // dayOfWeek cannot assume it lies between 0 and 6.
  EXPECT_EQ(As<PlayAtDayOfWeekFilter>(filters, "day8").dayOfWeek, 8);
  EXPECT_EQ(As<PlayAtDayOfWeekFilter>(filters, "day8").fromHour, 22.0f);
  EXPECT_EQ(w.app.logs().Count(engine::LogLevel::Error), 0);
}

TEST(FilterData, ABadEntryIsDroppedWithOneErrorNamingItAndTheOthersLoad) {
  struct Case {
    // The id is repeated outside the JSON so the test can look it up and build the expected
    // message without parsing the entry.
    std::string id, entry, reason;
  };
  // The rows cover an unknown kind and fields of the wrong type or with an unknown name. The last
  // one gives 1 where a boolean is wanted: numbers are accepted for the enumerations but not in
  // place of true or false.
  const std::vector<Case> cases = {
      {"odd", R"({"id": "odd", "kind": "NoSuchFilter"})", "unknown kind 'NoSuchFilter'"},
      {"many", R"({"id": "many", "kind": "ScoreFilter", "score": "many"})", "field 'score'"},
      {"lanes", R"({"id": "lanes", "kind": "LimitLaneFilter", "limitLane": "many"})", "field 'limitLane'"},
      {"late", R"({"id": "late", "kind": "PlayAtDayOfWeekFilter", "fromHour": "late"})", "field 'fromHour'"},
      {"someday", R"({"id": "someday", "kind": "PlayAtDayOfWeekFilter", "dayOfWeek": "Someday"})", "field 'dayOfWeek'"},
      {"hardest", R"({"id": "hardest", "kind": "DifficultyModeFilter", "difficultMode": "hardest"})",
       "field 'difficultMode'"},
      {"played", R"({"id": "played", "kind": "GameModeFilter", "playedInMode": 1})", "field 'playedInMode'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // A new world for each case gives each its own log, which the exact count of one error depends
    // on.
    AchievementWorld w;
    // The bad entry stands between two good ones. The one before shows that earlier results are
    // kept, the one after that reading goes on past the failure.
    const auto filters = ReadFilters(R"({"id": "before", "kind": "LimitLaneFilter", "limitLane": 2}, )" + c.entry +
                                     R"(, {"id": "after", "kind": "ActionEventFilter", "eventId": "cheer"})");
    EXPECT_FALSE(filters.contains(c.id));
    EXPECT_EQ(As<LimitLaneFilter>(filters, "before").limitLane, 2);
    EXPECT_EQ(As<ActionEventFilter>(filters, "after").eventId, "cheer");
    // The total is checked as well as the text, so a second error about the same entry, or one
    // about its neighbours, would fail here.
    EXPECT_EQ(w.app.logs().Count(engine::LogLevel::Error), 1);
    // For the score case the text is: filters.json: filter 'many' dropped: field 'score'. File,
    // entry and field together let the author of a data file find the mistake.
    EXPECT_EQ(w.app.logs().Count(engine::LogLevel::Error, "filters.json: filter '" + c.id + "' dropped: " + c.reason), 1);
  }
}

TEST(FilterData, TwoAchievementsNamingOneFilterIdShareOneObject) {
  AchievementWorld w;
  // The two achievements are of different kinds and list the ids in opposite order, so sharing can
  // come only from the id and not from the position in the list or the achievement's kind.
  const auto read = AchievementDataReader::WithBuiltInKinds().ReadAchievements(R"({
    "filters": [{"id": "normal", "kind": "DifficultyModeFilter", "difficultMode": "normal"},
                {"id": "song", "kind": "SongFilter", "targetSpecificSong": true, "songId": "song1"}],
    "allAchievements": [
      {"kind": "GeneralAchievement", "id": "a", "filters": ["normal", "song"]},
      {"kind": "HiddenAchievement", "id": "b", "filters": ["song", "normal"]}]})",
                                                                           "shared.json");
  // Stops the test before read[0] and read[1] are indexed if an achievement was not read.
  ASSERT_EQ(read.size(), 2u);
  // Compares addresses, so two equal copies would not do. Because the object is shared, a change
  // made to a filter through one achievement is seen by the other.
  EXPECT_EQ(read[0]->Filters()[0].get(), read[1]->Filters()[1].get());
  EXPECT_EQ(read[0]->Filters()[1].get(), read[1]->Filters()[0].get());
}
