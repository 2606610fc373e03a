// The result filters as data: each kind reads its fields by their names,
// takes a new filter's values for the fields it leaves out, and a bad entry
// is dropped with one error while the rest load.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AchievementFixture.h"
#include "achievements/AchievementDataReader.h"
#include "achievements/filters/AccuracyFilter.h"
#include "achievements/filters/CoolFilter.h"
#include "achievements/filters/GoodFilter.h"
#include "achievements/filters/MaxTopPercentFilter.h"
#include "achievements/filters/MissFilter.h"
#include "achievements/filters/PerfectFilter.h"
#include "achievements/filters/ScoreFilter.h"
#include "achievements/filters/TopPercentFilter.h"

using namespace achievement_test;

namespace {

// The second argument is only the name that opens each error message; the table itself comes from
// the text. Text that is not valid JSON throws in parse, before the reader can drop anything.
std::map<std::string, FilterPtr> ReadFilters(const char* table) {
  return AchievementDataReader::WithBuiltInKinds().ReadFilters(nlohmann::json::parse(table), "filters.json");
}

}  // namespace

TEST(ResultFilterData, EveryKindReadsItsFields) {
  // Built before the read, because the errors are counted in the log of this world's engine.
  AchievementWorld w;
  const auto read = ReadFilters(R"({"filters": [
    {"id": "acc", "kind": "AccuracyFilter", "accuracy": 97.53, "compareModes": "MORE_THAN"},
    {"id": "score", "kind": "ScoreFilter", "score": 500, "compareModes": 0, "achievementId": "owner"},
    {"id": "miss", "kind": "MissFilter", "totalMiss": 3, "compareModes": "EQUALS"},
    {"id": "perfect", "kind": "PerfectFilter", "perfect": 100, "compareModes": 2},
    {"id": "good", "kind": "GoodFilter", "good": 7, "compareModes": 7},
    {"id": "cool", "kind": "CoolFilter", "cool": -2, "compareModes": "LESS_THAN"},
    {"id": "top", "kind": "TopPercentFilter", "rating": 2.5},
    {"id": "topWhole", "kind": "TopPercentFilter", "rating": 10},
    {"id": "max", "kind": "MaxTopPercentFilter"}
  ]})");
  EXPECT_EQ(read.size(), 9u);
  EXPECT_EQ(w.app.logs().Count(engine::LogLevel::Error), 0);

  // The f matters: 97.53 has no exact binary form, so the stored float would not equal the double
  // 97.53.
  EXPECT_EQ(As<AccuracyFilter>(read, "acc").accuracy, 97.53f);
  EXPECT_EQ(As<AccuracyFilter>(read, "acc").compareModes, CompareMode::MORE_THAN);
  EXPECT_EQ(As<ScoreFilter>(read, "score").score, 500);
  // A mode can be given by name or by number: 0 reads as EQUALS here, and 2 as MORE_THAN for the
  // perfect filter.
  EXPECT_EQ(As<ScoreFilter>(read, "score").compareModes, CompareMode::EQUALS);
  EXPECT_EQ(As<ScoreFilter>(read, "score").achievementId, "owner");
  EXPECT_EQ(As<MissFilter>(read, "miss").totalMiss, 3);
  EXPECT_EQ(As<MissFilter>(read, "miss").compareModes, CompareMode::EQUALS);
  EXPECT_EQ(As<PerfectFilter>(read, "perfect").perfect, 100);
  EXPECT_EQ(As<PerfectFilter>(read, "perfect").compareModes, CompareMode::MORE_THAN);
  EXPECT_EQ(As<GoodFilter>(read, "good").good, 7);
  // 7 matches no named mode and is still stored as it is, while an unknown name such as ABOUT
  // drops the whole filter.
  EXPECT_EQ(static_cast<int>(As<GoodFilter>(read, "good").compareModes), 7) << "a stored number is kept";
  // Negative targets are accepted; the reader checks the type and the 32-bit range, not whether
  // the number makes sense for a game.
  EXPECT_EQ(As<CoolFilter>(read, "cool").cool, -2);
  EXPECT_EQ(As<CoolFilter>(read, "cool").compareModes, CompareMode::LESS_THAN);
  EXPECT_EQ(As<TopPercentFilter>(read, "top").rating, 2.5f);
  // A fractional field also takes a whole number, though a whole-number field refuses 2.5.
  EXPECT_EQ(As<TopPercentFilter>(read, "topWhole").rating, 10.0f);
  // This kind is given no values to compare, so only its presence and type are looked up.
  As<MaxTopPercentFilter>(read, "max");
  // The asset name in texts and messages is the id.
  EXPECT_EQ(read.at("acc")->name, "acc");
  EXPECT_EQ(read.at("acc")->achievementId, "") << "no owner unless the data names one";
  EXPECT_EQ(read.at("top")->Description(), "Get into 2.5% of top players");
}

TEST(ResultFilterData, LeftOutFieldsTakeANewFiltersValues) {
  AchievementWorld w;
  // The last entry has a rating of null instead of no rating; both count as left out.
  const auto read = ReadFilters(R"({"filters": [
    {"id": "acc", "kind": "AccuracyFilter"}, {"id": "score", "kind": "ScoreFilter"},
    {"id": "miss", "kind": "MissFilter"}, {"id": "perfect", "kind": "PerfectFilter"},
    {"id": "good", "kind": "GoodFilter"}, {"id": "cool", "kind": "CoolFilter"},
    {"id": "top", "kind": "TopPercentFilter", "rating": null}
  ]})");
  // An ASSERT, because the lookups by id below need every entry to be there.
  ASSERT_EQ(read.size(), 7u);
  EXPECT_EQ(As<AccuracyFilter>(read, "acc").accuracy, 0.0f);
  EXPECT_EQ(As<TopPercentFilter>(read, "top").rating, 0.0f);
  // One ending checks two defaults at once: the red < is the LESS_THAN mode and the 0 is the
  // target. For the perfect and good filters this is the only check of them.
  for (const char* id : {"score", "perfect", "good", "cool"})
    EXPECT_TRUE(read.at(id)->Description().ends_with(" <color=#FF0000><</color> 0")) << read.at(id)->Description();
  // The miss filter has its own wording for the default pair and does not print "< 0".
  EXPECT_EQ(read.at("miss")->Description(), "No miss");
  // The default mode is LESS_THAN, not EQUALS, although EQUALS is the one numbered 0. Data that
  // wants an exact match has to say so.
  EXPECT_EQ(As<AccuracyFilter>(read, "acc").compareModes, CompareMode::LESS_THAN);
  EXPECT_EQ(As<ScoreFilter>(read, "score").compareModes, CompareMode::LESS_THAN);
  EXPECT_EQ(As<MissFilter>(read, "miss").totalMiss, 0);
  EXPECT_EQ(As<MissFilter>(read, "miss").compareModes, CompareMode::LESS_THAN);
  EXPECT_EQ(As<CoolFilter>(read, "cool").compareModes, CompareMode::LESS_THAN);
}

TEST(ResultFilterData, ABadEntryIsDroppedWithOneErrorNamingIt) {
  struct Case {
    const char* entry;
    const char* error;
  };
  // The number rows fail for different reasons. 2.5 is refused, not cut to 2; 3000000000 is above
  // the 32-bit maximum of 2147483647; 1e300 fits a double but not a float, which ends near 3.4e38.
  // The row with true shows that a boolean is not read as the number 1.
  for (const Case& c : {
           Case{R"({"id": "bad", "kind": "NoSuchFilter"})", "filters.json: filter 'bad' dropped: unknown kind 'NoSuchFilter'"},
           Case{R"({"id": "bad", "kind": "ScoreFilter", "score": "many"})",
                "filters.json: filter 'bad' dropped: field 'score' is not a whole number"},
           Case{R"({"id": "bad", "kind": "ScoreFilter", "score": 2.5})",
                "filters.json: filter 'bad' dropped: field 'score' is not a whole number"},
           Case{R"({"id": "bad", "kind": "MissFilter", "totalMiss": 3000000000})",
                "filters.json: filter 'bad' dropped: field 'totalMiss' is not a 32-bit number"},
           Case{R"({"id": "bad", "kind": "AccuracyFilter", "accuracy": "high"})",
                "filters.json: filter 'bad' dropped: field 'accuracy' is not a number"},
           Case{R"({"id": "bad", "kind": "TopPercentFilter", "rating": 1e300})",
                "filters.json: filter 'bad' dropped: field 'rating' is not a 32-bit number"},
           Case{R"({"id": "bad", "kind": "PerfectFilter", "compareModes": "ABOUT"})",
                "filters.json: filter 'bad' dropped: field 'compareModes' names no known value"},
           Case{R"({"id": "bad", "kind": "GoodFilter", "compareModes": true})",
                "filters.json: filter 'bad' dropped: field 'compareModes' names no known value"},
           Case{R"({"id": "bad", "kind": "CoolFilter", "achievementId": 4})",
                "filters.json: filter 'bad' dropped: field 'achievementId' is not a text"},
       }) {
    // A new world for each entry starts the error count at 0.
    AchievementWorld w;
    // "good" is the id of a valid score filter set ahead of the bad entry. It has to survive, so
    // one bad entry must not cost the whole table.
    const std::string table = std::string(R"({"filters": [{"id": "good", "kind": "ScoreFilter", "score": 1}, )") +
                              c.entry + "]}";
    const auto read = ReadFilters(table.c_str());
    EXPECT_EQ(read.size(), 1u) << c.entry;
    EXPECT_TRUE(read.contains("good")) << c.entry;
    // Exactly one: an entry that is reported twice fails even when the text is right.
    EXPECT_EQ(w.app.logs().Count(engine::LogLevel::Error), 1) << c.entry;
    EXPECT_TRUE(w.app.logs().Contains(c.error)) << c.entry;
  }
}

TEST(ResultFilterData, TwoAchievementsNamingOneFilterShareIt) {
  AchievementWorld w;
  const auto read = AchievementDataReader::WithBuiltInKinds().ReadAchievements(R"({
    "filters": [{"id": "fewMisses", "kind": "MissFilter", "totalMiss": 3}],
    "allAchievements": [
      {"kind": "GeneralAchievement", "id": "a", "filters": ["fewMisses"]},
      {"kind": "GeneralAchievement", "id": "b", "filters": ["fewMisses"]}
    ]})", "filters.json");
  ASSERT_EQ(read.size(), 2u);
  // The same object, not two equal ones, so a change made to the filter through one achievement is
  // seen by the other.
  EXPECT_EQ(read[0]->Filters()[0].get(), read[1]->Filters()[0].get());
  // Two null pointers would also pass the comparison above; this shows that a real miss filter was
  // loaded.
  EXPECT_NE(dynamic_cast<MissFilter*>(read[0]->Filters()[0].get()), nullptr);
}
