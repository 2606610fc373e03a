// Challenges and challenge achievements over the shipped sample map: what
// a challenge achievement says about a game, its got-over marks, the
// playing pair, and the road map's reader on bad data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ChallengeFixture.h"
#include "achievements/GameRecordActivity.h"
#include "achievements/GameResultActivity.h"
#include "achievements/SongFinishedActivity.h"
#include "achievements/SongProgressActivity.h"
#include "achievements/filters/MissFilter.h"
#include "achievements/filters/ScoreFilter.h"
#include "engine/testing/HeadlessEngine.h"
#include "modes/challenge/GeneralChallenge.h"
#include "online/AnalyticsHub.h"
#include "save/IAchievementStore.h"
#include "save/ProgressStore.h"

using namespace challenge_test;
using engine::LogLevel;

namespace {

// Builds a result record with just the miss count, score and song set. The default song is the one
// a1's song filter names, so with the defaults only the miss count decides whether a1 is met.
std::shared_ptr<GameResultRecord> Record(int misses, int score = 0, const std::string& song = "song1") {
  auto record = std::make_shared<GameResultRecord>();
  record->SetSongId(song);
  record->SetMissCount(misses);
  record->SetScore(score);
  return record;
}

// Answers `answer` and counts the questions.
class CountingFilter : public BaseAchievementFilter {
 public:
  // The canned answer is explicit in each test, so a refusal comes from the chosen filter and not
  // from a record's values.
  explicit CountingFilter(bool answer) : answer(answer) {}
  // The event is ignored and the question is counted before the answer is returned, so a filter
  // that says no still shows that it was asked.
  bool Match(const std::shared_ptr<IGameEvent>&) override {
    ++asked;
    return answer;
  }
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  std::string Description() override { return "counting"; }
  // Public and not const, so a test can turn a refusal into a match on the same achievement
  // between two calls.
  bool answer;
  int asked = 0;
};

// Members are built in the order they are declared: the engine comes first because the play state,
// the map and the challenges are made inside it. Destruction runs the other way, so the engine
// outlives the map and the challenges that point into it.
struct Rules : ::testing::Test {
  engine::testing::HeadlessEngine app;
  LevelController* level = play_state_test::MakePlayState(Catalogue());
  std::shared_ptr<ChallengeRoadMap> map = SampleMap();
  // If the sample map is null this stays empty instead of dereferencing it. A later at() on a
  // missing id then throws, and the test framework reports that as a failure of the one test.
  std::map<std::string, std::shared_ptr<BaseChallenge>> challenges = map ? ById(*map) : decltype(challenges){};

  std::shared_ptr<ChallengeAchievement> Achievement(const std::string& challenge, const std::string& id) {
    return AchievementOf(*challenges.at(challenge), id);
  }
};

// The second argument is only a name for the text, since the map is read from the string and no
// file is opened here.
std::shared_ptr<ChallengeRoadMap> ReadMap(const std::string& text) { return ChallengeRoadMap::Read(text, "test.json"); }

}  // namespace

// Walks from the texts an achievement builds out of its filters to the way several filters are
// joined. Achievements from the map are checked first, then one put together by hand.
TEST_F(Rules, TheSampleAchievementsDescribeThemselves) {
  ASSERT_EQ(challenges.size(), 7u) << "c1 to c7 reached from start";
  auto a1 = Achievement("c1", "a1");
  EXPECT_EQ(a1->Title(), "Clear Song One with under 3 misses") << "the song filter works last";
  EXPECT_EQ(a1->Description(), "Miss <color=#FF0000><</color> 3");
  EXPECT_EQ(a1->GameModes(), (std::vector<GameMode>{GameMode::FreePlay, GameMode::FreePlayNoteUp}));
  EXPECT_EQ(a1->SongId(), "song1");
  EXPECT_EQ(Achievement("c2", "a2")->GameModes(), std::vector<GameMode>{GameMode::FreePlay});
  EXPECT_EQ(Achievement("c2", "a3")->DifficultMode(), Difficulty::hard);
  auto a4 = Achievement("c3", "a4");
  // The size is asserted first because the next line indexes the list; with a single filter the
  // description is that filter's text, with nothing added.
  ASSERT_EQ(a4->filters.size(), 1u);
  EXPECT_EQ(a4->Description(), a4->filters[0]->Description()) << "the or filter's own text";
  // This compares pointers, not contents: c1 and c6 hold the same object. State kept inside an
  // achievement would therefore be shared between challenges, which is why got-over marks are
  // keyed by the challenge id as well.
  EXPECT_EQ(Achievement("c6", "a1"), a1) << "one id is one shared asset";

  ChallengeAchievement two;
  auto misses = std::make_shared<MissFilter>();
  misses->totalMiss = 3;
  misses->compareModes = CompareMode::LESS_THAN;
  auto points = std::make_shared<ScoreFilter>();
  points->score = 1000;
  points->compareModes = CompareMode::MORE_THAN;
  two.filters = {misses, points};
  // Descriptions are joined by a line break in the order of the filter list, with none after the
  // last.
  EXPECT_EQ(two.Description(), misses->Description() + "\n" + points->Description());
  const auto finished = std::make_shared<GameResultActivity>(Record(2, 1500));
  // The end text puts the reached value after each condition: 2 is less than 3 and 1500 is more
  // than 1000, so both lines are green. Each line gets its own dash, unlike the plain description.
  EXPECT_EQ(two.EndUpdate(finished),
            "- <color=#00FF00>Miss < 3: 2</color>\n- <color=#00FF00>Score > 1000: 1500</color>");
}

// Fixes two rules of Match: the kind of event is checked before any filter is asked, and a
// filter's refusal does not cut the round short. Filters that count must see each finished song,
// so stopping at the first no would change what they count.
TEST_F(Rules, OnlyAFinishedSongMatchesAndEveryFilterIsAsked) {
  ChallengeAchievement achievement;
  achievement.id = "probe";
  auto first = std::make_shared<CountingFilter>(false);
  auto second = std::make_shared<CountingFilter>(true);
  auto third = std::make_shared<CountingFilter>(true);
  achievement.filters = {first, second, third};
  // The three events carry equal records, so any difference in the result comes from the event's
  // type alone.
  const SongFinishedActivity finished(Record(0));
  const GameRecordActivity lost(Record(0));
  const SongProgressActivity progress(Record(0));
  EXPECT_FALSE(achievement.Match(&lost));
  EXPECT_FALSE(achievement.Match(&progress));
  // Still zero after two calls: the lost game and the progress event were turned away before the
  // filters.
  EXPECT_EQ(first->asked, 0);
  EXPECT_FALSE(achievement.Match(&finished));
  EXPECT_EQ(second->asked, 1) << "asked after the first said no";
  EXPECT_EQ(third->asked, 1);
  // Only the first filter stood in the way, so flipping its answer is enough for the same event to
  // match.
  first->answer = true;
  EXPECT_TRUE(achievement.Match(&finished));
  EXPECT_FALSE(StoreRegistry::Instance().GetAchievementStore().IsCollected("probe"))
      << "a challenge achievement keeps only got-over marks";
  // With no filters there is nothing to fail: a finished song matches, even nine misses break
  // nothing, and the end text is empty.
  ChallengeAchievement none;
  EXPECT_TRUE(none.Match(&finished));
  EXPECT_FALSE(none.IsBroke(*Record(9)));
  EXPECT_EQ(none.EndUpdate(std::make_shared<GameResultActivity>(Record(0))), "");
}

// The condition is "fewer than 3", so 2 misses still hold (2 < 3) and the third one breaks it (3 <
// 3 is false). A game can thus be judged broken while it is still running, as soon as the count
// reaches the limit.
TEST_F(Rules, MissesBreakTheLimitWhenTheyReachIt) {
  auto a1 = Achievement("c1", "a1");
  EXPECT_FALSE(a1->IsBroke(*Record(2)));
  EXPECT_TRUE(a1->IsBroke(*Record(3)));
}

// Setting the played mark writes 0 to the ads mark, while setting the ads mark leaves the played
// mark at 1. Ads then play ends as 1 and 0; play then ads ends as 1 and 1.
TEST_F(Rules, GotOverMarksFollowTheOrderTheyAreSetIn) {
  struct Case {
    const char* name;
    bool adsFirst;
    // The value expected under the ads key once both setters have run.
    int byAds;
  } cases[] = {{"by ads, then by play", true, 0}, {"by play, then by ads", false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own challenge id, because both use the same a1 and would otherwise read
    // the marks the other case left in the store.
    const std::string challenge = std::string("order-") + (c.adsFirst ? "a" : "b");
    auto a1 = Achievement("c1", "a1");
    if (c.adsFirst) {
      a1->SetGotOverByAds(challenge);
      a1->SetGotOver(challenge);
    } else {
      a1->SetGotOver(challenge);
      a1->SetGotOverByAds(challenge);
    }
    // The fallback of -1 tells a key that was not written from one that holds 0, so the expected 0
    // below proves a real write.
    EXPECT_EQ(play_state_test::Store().GetInt("ChallengeStorage_GetOver_" + challenge + "_a1", -1), 1);
    EXPECT_EQ(play_state_test::Store().GetInt("ChallengeStorage_GetOverByAds_" + challenge + "_a1", -1), c.byAds);
  }
  EXPECT_FALSE(Achievement("c6", "a1")->IsGotOver("c6")) << "marks are kept per challenge";
}

// Follows the pair of challenge and achievement through a game: without a pair nothing is judged,
// with one a broken run leaves no mark, and a won run sets the mark and sends one event.
TEST_F(Rules, ThePlayingPairJudgesAndCollects) {
  auto c1 = challenges.at("c1");
  const SongFinishedActivity win(Record(1));
  EXPECT_FALSE(c1->Match(win)) << "no pair yet";
  EXPECT_FALSE(c1->IsBroke(*Record(5)));
  // One warning from Match and one from IsBroke: without a pair both answer false, even for five
  // misses.
  EXPECT_EQ(app.logs().Count(LogLevel::Warning, BaseChallenge::kNoPlayingWarning), 2);
  EXPECT_TRUE(play_state_test::KeysStartingWith("ChallengeStorage_").empty()) << "nothing written";

  // Sets the static pair, which the judging calls below rely on, so this has to come before them.
  c1->SetPlaying(Achievement("c1", "a1"));
  EXPECT_EQ(BaseChallenge::PlayingChallenge, c1);
  EXPECT_TRUE(c1->IsBroke(*Record(3)));
  // Four misses fail a1's limit of 3, and a failed match must leave the challenge unmarked.
  EXPECT_FALSE(c1->Match(SongFinishedActivity(Record(4))));
  EXPECT_FALSE(c1->IsGotOver());
  EXPECT_TRUE(c1->Match(win));
  EXPECT_TRUE(c1->IsGotOver());
  // Exactly one event: the earlier failed match sent none, and reading the mark sends none either.
  EXPECT_EQ(Count(scene_flow_test::DesignEvents(), "IChallengeEvent:OnChallengeCollected:c1:a1"), 1);

  auto c4 = challenges.at("c4");
  // The achievement is one that this win satisfies, so the refusal below comes from the kind of
  // challenge and not from the filters.
  c4->SetPlaying(Achievement("c1", "a1"));
  EXPECT_FALSE(c4->Match(win)) << "an empty challenge is never got over by play";
  EXPECT_FALSE(c4->IsGotOver());
  EXPECT_EQ(Count(scene_flow_test::DesignEvents(), "IChallengeEvent:OnChallengeCollected:c1:a1"), 1);
}

TEST_F(Rules, MissingNextEntriesAreSkipped) {
  auto c6 = challenges.at("c6");
  // The raw list keeps the slot of an entry that could not be resolved, while the accessor leaves
  // it out. Code that walks the links should use NextChallenges(), and HasNextChallenge() agrees
  // with it.
  EXPECT_EQ(c6->nextChallenges.size(), 1u);
  EXPECT_TRUE(c6->NextChallenges().empty());
  EXPECT_FALSE(c6->HasNextChallenge());
  EXPECT_TRUE(challenges.at("c2")->HasNextChallenge());
}

// The pair and the scroll value are static and would outlive an engine. The first round dirties
// them at its end, and the second round checks that a new engine finds them reset.
TEST(ChallengeStatics, EveryWorldStartsWithNoPairAndScrollZero) {
  for (int round = 0; round < 2; ++round) {
    engine::testing::HeadlessEngine app;
    EXPECT_EQ(BaseChallenge::PlayingChallenge, nullptr);
    EXPECT_EQ(BaseChallenge::PlayingChallengeAchievement, nullptr);
    EXPECT_EQ(BaseChallenge::VerticalMapScrollValue, 0);
    auto challenge = std::make_shared<GeneralChallenge>();
    // Leaves both halves of the pair set on purpose, as the next round's starting checks need
    // something to have been cleared.
    challenge->SetPlaying(std::make_shared<ChallengeAchievement>());
    BaseChallenge::VerticalMapScrollValue = 0.5f;
  }
}

// --- the reader on bad data -------------------------------------------------------

namespace {

// "counted" holds the counting filter "twice" directly, or in a combined
// filter ("twice_and_m3"), or in an or filter's alternative ("either").
const char* kBase = R"("filters": [
    {"id": "s1", "kind": "SongFilter", "targetSpecificSong": true, "songId": "song1"},
    {"id": "m3", "kind": "MissFilter", "totalMiss": 3, "compareModes": "LESS_THAN"},
    {"id": "twice", "kind": "NoneVolatineCountableFilter", "count": 2, "targets": ["m3"]},
    {"id": "m3_alone", "kind": "CombinedFilter", "filters": ["m3"]},
    {"id": "twice_and_m3", "kind": "CombinedFilter", "filters": ["m3", "twice"]},
    {"id": "either", "kind": "OrFilter", "orCollection": ["m3_alone", "twice_and_m3"]}
  ],
  "challengeAchievements": [
    {"kind": "ChallengeAchievement", "id": "a1", "songFilter": "s1", "filters": ["m3", "m3_alone"]},
    {"kind": "ChallengeAchievement", "id": "counted", "songFilter": "s1", "filters": ["m3", "~counting~"]}
  ])";

// Assembles a whole map text around kBase, which has no outer braces. The start argument brings
// its own trailing comma, so passing an empty text leaves the member out and the JSON stays well
// formed.
std::string MapText(const std::string& challenges, const std::string& start = R"("start": "c1",)",
                    const std::string& counting = "twice") {
  std::string base = kBase;
  // Works on a copy, so kBase keeps its placeholder for the next call.
  base.replace(base.find("~counting~"), std::string("~counting~").size(), counting);
  return std::string("{") + start + base + R"(, "challenges": [)" + challenges + "]}";
}

}  // namespace

// Two shapes of cycle: c1 to c2 to c3 and back to c1, and c4 to itself. Only the link that closes
// the loop is dropped, so c3 still leads to c4 and all four challenges load.
TEST(ChallengeRoadMapReader, DropsACycleLinkAndLoadsTheRest) {
  engine::testing::HeadlessEngine app;
  auto map = ReadMap(MapText(R"({"kind": "GeneralChallenge", "id": "c1", "challengeAchievements": ["a1"], "nextChallenges": ["c2"]},
    {"kind": "GeneralChallenge", "id": "c2", "nextChallenges": ["c3"]},
    {"kind": "GeneralChallenge", "id": "c3", "nextChallenges": ["c1", "c4"]},
    {"kind": "GeneralChallenge", "id": "c4", "nextChallenges": ["c4"]})"));
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "Road map: link from c3 to c1 makes a cycle"), 1);
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "Road map: link from c4 to c4 makes a cycle"), 1);
  const auto challenges = ById(*map);
  ASSERT_EQ(challenges.size(), 4u);
  ASSERT_EQ(challenges.at("c3")->NextChallenges().size(), 1u);
  EXPECT_EQ(challenges.at("c3")->NextChallenges()[0]->id, "c4");
  EXPECT_TRUE(challenges.at("c4")->NextChallenges().empty());
}

TEST(ChallengeRoadMapReader, LeavesOutACountingAchievementAndUnknownIds) {
  // However deep the counting filter sits, the achievement is refused by
  // its line and the rest of the map loads.
  for (const char* counting : {"twice", "twice_and_m3", "either"}) {
    SCOPED_TRACE(counting);
    engine::testing::HeadlessEngine app;
    auto map = ReadMap(MapText(
        R"({"kind": "GeneralChallenge", "id": "c1", "challengeAchievements": ["a1", "counted", "ghost"], "nextChallenges": ["nowhere", "c2"]},
      {"kind": "EmptyChallenge", "id": "c2"})",
        R"("start": "c1",)", counting));
    EXPECT_EQ(app.logs().Count(LogLevel::Error, "Road map: challenge achievement counted holds counting filter twice"),
              1);
    EXPECT_EQ(app.logs().Count(LogLevel::Error, "Road map: unknown achievement ghost"), 1);
    EXPECT_EQ(app.logs().Count(LogLevel::Error, "Road map: unknown challenge nowhere"), 1);
    // The total equals the three lines checked above, so no problem is reported twice and nothing
    // else is logged as an error.
    EXPECT_EQ(app.logs().Count(LogLevel::Error), 3);
    ASSERT_NE(map->start, nullptr);
    // Of the three ids listed, counted is refused and ghost is unknown, which leaves a1 alone.
    ASSERT_EQ(map->start->ChallengeAchievements().size(), 1u);
    EXPECT_EQ(map->start->ChallengeAchievements()[0]->id, "a1");
    EXPECT_EQ(map->start->ChallengeAchievements()[0]->filters.size(), 2u) << "a combined filter without a count stays";
    ASSERT_EQ(map->start->NextChallenges().size(), 1u) << "the unknown next challenge is a missing entry";
    EXPECT_EQ(map->start->NextChallenges()[0]->id, "c2");
  }
}

// Faults that leave no usable map, as opposed to single bad entries that are dropped. The reader
// reports one reason and hands back a map with no start.
TEST(ChallengeRoadMapReader, RefusesAFileWithoutStartOrSongFilter) {
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"no start", R"({"challenges": [{"kind": "GeneralChallenge", "id": "c1"}]})", "it names no start"},
      {"no song filter",
       R"({"start": "c1", "challengeAchievements": [{"kind": "ChallengeAchievement", "id": "x"}],
           "challenges": [{"kind": "GeneralChallenge", "id": "c1", "challengeAchievements": ["x"]}]})",
       "challenge achievement x has no songFilter"},
      {"not JSON", "{", "it does not parse"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessEngine app;
    auto map = ReadMap(c.text);
    // The result is an object even for text that does not parse; callers tell failure by the null
    // start, not by a null map.
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->start, nullptr);
    EXPECT_EQ(app.logs().Count(LogLevel::Error), 1);
    // Together with the total of 1 above, this shows that the one error logged is the expected
    // reason.
    EXPECT_EQ(app.logs().Count(LogLevel::Error, c.error), 1);
  }
}

TEST(ChallengeEventTracker, EachCallIsOneDesignEventNamingThePair) {
  engine::testing::HeadlessEngine app;
  IChallengeEvent& tracker = AnalyticsHub::Instance().ChallengeEvent();
  tracker.OnStartedChallenge("c1", "a1");
  tracker.OnChallengeCollected("c1", "a1");
  tracker.OnBrokeChallengePlaying("c1", "a1");
  tracker.OnBrokeChallengeEndGame("c1", "a1");
  tracker.OnWatchAdsToGetOver("c1", "a1");
  tracker.OnWatchAdsToPlay("c1", "a1");
  // Comparing the whole list fixes the order and rules out extra events. The two broken calls
  // share one event name and differ only in the last part, playing or endGame.
  EXPECT_EQ(scene_flow_test::DesignEvents(),
            (std::vector<std::string>{"IChallengeEvent:OnStartedChallenge:c1:a1",
                                      "IChallengeEvent:OnChallengeCollected:c1:a1",
                                      "IChallengeEvent:OnBrokeChallenge:c1:a1:playing",
                                      "IChallengeEvent:OnBrokeChallenge:c1:a1:endGame",
                                      "IChallengeEvent:OnWatchAdsToGetOver:c1:a1",
                                      "IChallengeEvent:OnWatchAdsToPlay:c1:a1"}));
}
