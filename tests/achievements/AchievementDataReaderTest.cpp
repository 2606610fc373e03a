// Reading achievement data: entries that cannot be read are dropped with a
// reason, the rest kept; shared filter ids are shared objects; and the
// game's own file reads whole.
#include <gtest/gtest.h>

#include <algorithm>

#include "AchievementFixture.h"
#include "achievements/AchievementCollection.h"
#include "achievements/AchievementDataReader.h"
#include "achievements/GeneralAchievement.h"
#include "achievements/HiddenAchievement.h"
#include "achievements/LostGameAchievement.h"
#include "achievements/filters/CombinedFilter.h"
#include "achievements/filters/MultipleFilter.h"
#include "achievements/filters/NoneVolatineCountableFilter.h"
#include "achievements/filters/OrFilter.h"
#include "achievements/filters/SongFilter.h"

using namespace achievement_test;

namespace {

// Holds only the "filters" member, without outer braces, so a test can wrap it and add its own
// achievements. Two entries are bad on purpose: the second "twice" repeats an id, and "odd" names
// a kind that has no reader.
const char* kFilters = R"("filters": [
    {"id": "song", "kind": "SongFilter", "targetSpecificSong": true, "songId": "song1"},
    {"id": "twice", "kind": "NoneVolatineCountableFilter", "count": 2, "compareModes": "MORE_THAN", "targets": ["song"]},
    {"id": "twice", "kind": "SongFilter"},
    {"id": "odd", "kind": "NoSuchFilter"}
  ])";

// The second argument is only a label here: it stands at the head of each logged reason, which is
// why the expected messages begin with "test.json:".
std::vector<std::shared_ptr<BaseAchievement>> Read(const std::string& text) {
  return AchievementDataReader::WithBuiltInKinds().ReadAchievements(text, "test.json");
}

}  // namespace

// Six achievements go in and two come out. "b" fails on its own kind, "c" on an id that was never
// defined, "e" on a number where a text belongs. "d" fails because the filter it names was itself
// dropped, so one bad filter leaves two log lines: one for the filter and one for the achievement
// that needed it.
TEST(AchievementDataReader, DropsWhatItCannotReadAndNamesWhy) {
  AchievementWorld w;
  const auto read = Read(std::string("{") + kFilters + R"(, "allAchievements": [
    {"kind": "GeneralAchievement", "id": "a", "filters": ["song", "twice"], "show": false},
    {"kind": "Trophy", "id": "b"},
    {"kind": "HiddenAchievement", "id": "c", "filters": ["missing"]},
    {"kind": "LostGameAchievement", "id": "d", "filters": ["odd"]},
    {"kind": "LostGameAchievement", "id": "e", "title": 5},
    {"kind": "HiddenAchievement", "id": "f", "filters": ["song"],
     "rewards": [{"id": "r", "rewardType": "UNLOCK_BACKGROUND", "description": "Background: night"}]}
  ]})");
  // Stops the test here on a wrong size, since the lines below index read[0] and read[1]. The
  // order checked is that of the text: "a" before "f".
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0]->Id(), "a");
  EXPECT_FALSE(read[0]->Show());
  EXPECT_EQ(read[1]->Id(), "f");
  ASSERT_EQ(read[1]->Rewards().size(), 1u);
  EXPECT_EQ(read[1]->Rewards()[0]->RewardType(), RewardType::UNLOCK_BACKGROUND);
  EXPECT_EQ(read[1]->Rewards()[0]->Description(), "Background: night");

  // The log belongs to the engine inside the world, so the world has to exist before Read is
  // called.
  const auto& logs = w.app.logs();
  EXPECT_TRUE(logs.Contains("test.json: filter 'twice' dropped: the id is doubled"));
  EXPECT_TRUE(logs.Contains("test.json: filter 'odd' dropped: unknown kind 'NoSuchFilter'"));
  EXPECT_TRUE(logs.Contains("test.json: achievement 'b' dropped: unknown kind 'Trophy'"));
  EXPECT_TRUE(logs.Contains("test.json: achievement 'c' dropped: unknown filter id 'missing'"));
  EXPECT_TRUE(logs.Contains("test.json: achievement 'd' dropped: unknown filter id 'odd'"));
  EXPECT_TRUE(logs.Contains("test.json: achievement 'e' dropped: field 'title' is not a text"));

  // One id is one object: the countable filter's target is the song filter
  // that "a" and "f" hold.
  auto* counter = dynamic_cast<NoneVolatineCountableFilter*>(read[0]->Filters()[1].get());
  // The cast also settles which "twice" was kept. The first is a countable filter and the second a
  // SongFilter, so a null here would mean the later entry had replaced the earlier one.
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->count, 2);
  EXPECT_EQ(counter->compareModes, CompareMode::MORE_THAN);
  ASSERT_EQ(counter->targets.size(), 1u);
  // Compares addresses, not fields. Two separate song filters with the same songId would look
  // alike but fail here.
  EXPECT_EQ(counter->targets[0].get(), read[0]->Filters()[0].get());
  EXPECT_EQ(read[1]->Filters()[0].get(), read[0]->Filters()[0].get());
}

TEST(AchievementDataReader, TextThatDoesNotParseLeavesThePresetsWithOneError) {
  AchievementWorld w;
  EXPECT_TRUE(Read("{\"allAchievements\": [").empty());
  // Counts every error line whatever its text, so a parse failure that was reported twice, or
  // followed by further errors, would fail too.
  EXPECT_EQ(w.app.logs().Count(engine::LogLevel::Error), 1);
}

TEST(AchievementDataReader, TheGamesCollectionReadsWhole) {
  AchievementWorld w;
  auto collection = engine::Resources::Load<AchievementCollection>(AchievementCollection::kResourcePath);
  ASSERT_NE(collection, nullptr);
  const auto all = collection->AllAchievements();
  std::vector<std::string> ids;
  for (const auto& a : all) ids.push_back(a->Id());
  // Guards the fixed positions used below. The first five ids are not checked by name; from index
  // 5 on the seven names must match in order, which puts "hidden_song_one" at 7,
  // "clear_song1_normal" at 9 and "win_song1_thrice" at 10.
  ASSERT_EQ(ids.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(ids.begin() + 5, ids.end()),
            (std::vector<std::string>{"first_win", "song_one_three", "hidden_song_one", "first_loss",
                                      "clear_song1_normal", "win_song1_thrice", "flawless_song1"}));
  EXPECT_EQ(all[10]->Title(), "Win Song One three times");
  EXPECT_EQ(all[6]->Title(), "Song One three times");
  EXPECT_EQ(all[7]->Title(), "Secret of Song One");
  EXPECT_TRUE(all[7]->UseAvatarAchievementFilter());
  EXPECT_NE(dynamic_cast<HiddenAchievement*>(all[7].get()), nullptr);
  EXPECT_NE(dynamic_cast<LostGameAchievement*>(all[8].get()), nullptr);
  EXPECT_EQ(all[9]->Title(), "Clear Song One");
  EXPECT_EQ(all[9]->Filters().size(), 3u);
  EXPECT_TRUE(all[9]->Rewards().empty());
  // The id is streamed because a failure inside the loop would not otherwise tell which
  // achievement has no icon.
  for (const auto& a : all) EXPECT_NE(a->Icon(), nullptr) << a->Id();
  EXPECT_FALSE(w.app.logs().Contains("Achievement data"));
}

TEST(AchievementDataReader, TheGamesClearSongOneWantsSongOneAtNormalWithFewerThanThreeMisses) {
  struct Case {
    std::string label, song;
    Difficulty difficulty;
    int32_t misses;
    bool collected;
  };
  // Two misses pass and three fail, which pins the limit between them. The last two cases keep
  // zero misses and change one thing each, the difficulty or the song, so a wrong result points to
  // a single condition.
  const std::vector<Case> cases = {
      {"every note hit", "song1", Difficulty::normal, 0, true},
      {"two misses", "song1", Difficulty::normal, 2, true},
      {"three misses", "song1", Difficulty::normal, 3, false},
      {"four misses", "song1", Difficulty::normal, 4, false},
      {"on hard", "song1", Difficulty::hard, 0, false},
      {"another song", "song2", Difficulty::normal, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new world for each case: the first two cases collect the achievement, and the later ones
    // expect its flag to be unset.
    AchievementWorld w;
    auto collection = engine::Resources::Load<AchievementCollection>(AchievementCollection::kResourcePath);
    ASSERT_NE(collection, nullptr);
    auto record = Record(c.song);
    record->SetDifficulty(c.difficulty);
    record->SetMissCount(c.misses);
    std::vector<std::string> matched;
    std::string title;
    // One Match call has two results to check: the returned list must name the achievement, and
    // the store must hold its collected flag afterwards.
    for (const auto& achievement : collection->Match(*std::make_shared<SongFinishedActivity>(record))) {
      matched.push_back(achievement->Id());
      if (achievement->Id() == "clear_song1_normal") title = achievement->Title();
    }
    // Other achievements may match the same song, so only this id is counted. A count of exactly 1
    // also catches the same achievement being returned twice.
    EXPECT_EQ(std::ranges::count(matched, "clear_song1_normal"), c.collected ? 1 : 0);
    EXPECT_EQ(Store().IsCollected("clear_song1_normal"), c.collected);
    // What the result scene's notification shows for it.
    if (c.collected) {
      EXPECT_EQ(title, "Clear Song One");
    }
  }
}

TEST(AchievementDataReader, CompositesThatWouldHoldThemselvesOrWrongAlternativesLoseThatReference) {
  AchievementWorld w;
  // Reading "c" leads to "o", which names "c" again, so "o" loses that reference and keeps "alt".
  // "self" loses itself and keeps "song". "wrong" loses "score", which is a ScoreFilter where a
  // CombinedFilter is required, and keeps "alt".
  const auto read = Read(R"({"filters": [
    {"id": "c", "kind": "CombinedFilter", "filters": ["song", "o"]},
    {"id": "o", "kind": "OrFilter", "orCollection": ["c", "alt"]},
    {"id": "alt", "kind": "CombinedFilter", "filters": ["song"]},
    {"id": "song", "kind": "SongFilter", "targetSpecificSong": true, "songId": "song1"},
    {"id": "self", "kind": "MultipleFilter", "ConditionMode": "OR", "targets": ["self", "song"]},
    {"id": "count", "kind": "NoneVolatineCountableFilter", "achievementId": "counted", "targets": ["song"]},
    {"id": "score", "kind": "ScoreFilter", "score": 10, "compareModes": "MORE_THAN"},
    {"id": "wrong", "kind": "OrFilter", "orCollection": ["score", "alt"]}
  ], "allAchievements": [
    {"kind": "GeneralAchievement", "id": "loop", "filters": ["c"]},
    {"kind": "GeneralAchievement", "id": "self", "filters": ["self"]},
    {"kind": "GeneralAchievement", "id": "wrong", "filters": ["wrong"]},
    {"kind": "GeneralAchievement", "id": "nested", "filters": ["o"]}
  ]})");
  // All four achievements stay. Losing one reference costs neither the filter nor its owner,
  // unlike an unknown filter id, which drops the whole achievement.
  ASSERT_EQ(read.size(), 4u);
  const auto& logs = w.app.logs();
  EXPECT_TRUE(logs.Contains("Filter c holds itself through o"));
  EXPECT_TRUE(logs.Contains("Filter self holds itself through self"));
  EXPECT_TRUE(logs.Contains("Or filter 'wrong': alternative 'score' is no CombinedFilter"));

  auto* combined = dynamic_cast<CombinedFilter*>(read[0]->Filters()[0].get());
  ASSERT_NE(combined, nullptr);
  // "c" keeps both of its filters; the loop is cut at the link that would close it, inside "o".
  ASSERT_EQ(combined->filters.size(), 2u);
  auto* inner = dynamic_cast<OrFilter*>(combined->filters[1].get());
  ASSERT_NE(inner, nullptr);
  ASSERT_EQ(inner->orCollection.size(), 1u);
  EXPECT_EQ(inner->orCollection[0]->name, "alt");
  EXPECT_EQ(dynamic_cast<MultipleFilter*>(read[1]->Filters()[0].get())->targets.size(), 1u);
  EXPECT_EQ(dynamic_cast<OrFilter*>(read[2]->Filters()[0].get())->orCollection.size(), 1u);

  // Every achievement still answers, without hanging.
  const auto finished = Finished("song1");
  // With the loops cut, each chain ends at the "song" filter for song1, so a finished song1
  // satisfies all four. A loop left in place would make Match call itself without end.
  for (const auto& achievement : read) EXPECT_TRUE(achievement->Match(finished.get())) << achievement->Id();
}

TEST(AchievementDataReader, CountingFiltersTakeTheirOwnAchievementIdAndModesTheirNumbers) {
  AchievementWorld w;
  const auto read = Read(R"({"filters": [
    {"id": "song", "kind": "SongFilter", "targetSpecificSong": true, "songId": "song1"},
    {"id": "count", "kind": "VolatineCountableFilter", "achievementId": "mine", "count": 1, "targets": ["song"]},
    {"id": "odd", "kind": "MultipleFilter", "ConditionMode": 2, "targets": ["count"]}
  ], "allAchievements": [{"kind": "GeneralAchievement", "id": "a", "filters": ["odd"]}]})");
  ASSERT_EQ(read.size(), 1u);
  auto* odd = dynamic_cast<MultipleFilter*>(read[0]->Filters()[0].get());
  ASSERT_NE(odd, nullptr);
  // Compared as a number because the text gave the mode as 2, not by name; the reader must carry
  // the value through unchanged.
  EXPECT_EQ(static_cast<int>(odd->ConditionMode), 2);
  // The filter's own "mine" must survive being placed under achievement "a", so its count is kept
  // under the id that the data gave it.
  EXPECT_EQ(odd->targets[0]->achievementId, "mine");
  // The activity is for song1, the song that the innermost filter names, yet under mode 2 the
  // answer is still no.
  EXPECT_FALSE(read[0]->Match(Finished("song1").get()));
}
