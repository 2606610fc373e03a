/*
 * Checks what the analytics trackers send, by putting a recording service in place of the real one
 * and reading back what it received. Design events are driven by a table: each row calls one
 * tracker through the hub and names the exact id expected. Progression events are checked
 * separately for status, name and score, and neither kind may turn up in the other's list. The
 * last test shows that the hub and its trackers outlive an engine world, while the recorder
 * belongs to one. For that reason each test creates its engine first, then installs the recorder,
 * and only then sends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RecordingAnalytics.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/AnalyticsHub.h"

namespace {

using online_test::RecordingAnalytics;

// One row: the call to make and the id it must produce. The name becomes part of the test's name,
// so it has to be unique and made of letters, digits or underscores.
struct DesignCase {
  const char* name;
  std::function<void(AnalyticsHub&)> send;
  const char* id;
};

class HubDesignEvents : public ::testing::TestWithParam<DesignCase> {};

// Each tracker operation sends exactly one design event whose id is its
// prefix and the caller's texts, unchanged, even when a text is empty.
TEST_P(HubDesignEvents, SendTheirIdUnchanged) {
  // The recorder is installed into this world, so the engine has to exist before it and stay alive
  // until the last check.
  engine::testing::HeadlessEngine app;
  RecordingAnalytics& analytics = RecordingAnalytics::Install();
  GetParam().send(AnalyticsHub::Instance());
  // Stops here unless exactly one event arrived, since the next line reads the first entry.
  ASSERT_EQ(analytics.designs.size(), 1u);
  EXPECT_EQ(analytics.designs[0], GetParam().id);
  EXPECT_TRUE(analytics.progressions.empty());
}

// The separators are part of each id and differ by tracker: a colon for most, a double colon for
// free play, a hyphen before the banner's text. A broken challenge also gets an ending that tells
// where it broke. Empty texts leave their separators standing, so two empty ids end in "::".
// Colons inside a text are not escaped, so "c:1" and "a:1" give "c:1:a:1" and the parts can no
// longer be told apart from the id alone.
INSTANTIATE_TEST_SUITE_P(
    Ids, HubDesignEvents,
    ::testing::Values(
        DesignCase{"DownloadFail", [](AnalyticsHub& h) { h.GameProgress().TrackDesignEvent("DownloadSongFail:s7"); },
                   "DownloadSongFail:s7"},
        DesignCase{"Achievement", [](AnalyticsHub& h) { h.GameProgress().OnCollectedAchievement("a1"); },
                   "ICustomGameEvent:OnCollectedAchievement:a1"},
        DesignCase{"Navigation", [](AnalyticsHub& h) { h.NavigationMenu().TrackClick("Leaderboard_StoryMode"); },
                   "INavigationMenu:click:Leaderboard_StoryMode"},
        DesignCase{"NavigationEmpty", [](AnalyticsHub& h) { h.NavigationMenu().TrackClick(""); },
                   "INavigationMenu:click:"},
        DesignCase{"Banner", [](AnalyticsHub& h) { h.BannerClick().Track("home-banner"); },
                   "BannerAds:Click-home-banner"},
        DesignCase{"BannerEmpty", [](AnalyticsHub& h) { h.BannerClick().Track(""); }, "BannerAds:Click-"},
        DesignCase{"BannerWithColons", [](AnalyticsHub& h) { h.BannerClick().Track("a:b::c"); },
                   "BannerAds:Click-a:b::c"},
        DesignCase{"BotPlay", [](AnalyticsHub& h) { h.FreePlay().TrackBotPlay("x"); }, "FreePlay::BotPlay::x"},
        DesignCase{"CustomTime", [](AnalyticsHub& h) { h.FreePlay().TrackCustomTime("y"); },
                   "FreePlay::CustomTime::y"},
        DesignCase{"Started", [](AnalyticsHub& h) { h.ChallengeEvent().OnStartedChallenge("c1", "a1"); },
                   "IChallengeEvent:OnStartedChallenge:c1:a1"},
        DesignCase{"Collected", [](AnalyticsHub& h) { h.ChallengeEvent().OnChallengeCollected("c1", "a1"); },
                   "IChallengeEvent:OnChallengeCollected:c1:a1"},
        DesignCase{"GetOver", [](AnalyticsHub& h) { h.ChallengeEvent().OnWatchAdsToGetOver("c1", "a1"); },
                   "IChallengeEvent:OnWatchAdsToGetOver:c1:a1"},
        DesignCase{"ToPlay", [](AnalyticsHub& h) { h.ChallengeEvent().OnWatchAdsToPlay("c1", "a1"); },
                   "IChallengeEvent:OnWatchAdsToPlay:c1:a1"},
        DesignCase{"Failed", [](AnalyticsHub& h) { h.ChallengeEvent().OnChallengeFailed("c1", "a1"); },
                   "IChallengeEvent:OnChallengeFailed:c1:a1"},
        DesignCase{"BrokePlaying", [](AnalyticsHub& h) { h.ChallengeEvent().OnBrokeChallengePlaying("c1", "a1"); },
                   "IChallengeEvent:OnBrokeChallenge:c1:a1:playing"},
        DesignCase{"BrokeEndGame", [](AnalyticsHub& h) { h.ChallengeEvent().OnBrokeChallengeEndGame("c1", "a1"); },
                   "IChallengeEvent:OnBrokeChallenge:c1:a1:endGame"},
        DesignCase{"ChallengeEmptyIds", [](AnalyticsHub& h) { h.ChallengeEvent().OnStartedChallenge("", ""); },
                   "IChallengeEvent:OnStartedChallenge::"},
        DesignCase{"ChallengeIdsWithColons",
                   [](AnalyticsHub& h) { h.ChallengeEvent().OnBrokeChallengeEndGame("c:1", "a:1"); },
                   "IChallengeEvent:OnBrokeChallenge:c:1:a:1:endGame"}),
    [](const ::testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });

TEST(HubProgressionEvents, CarryTheNameAndTheScoreOfCompleteAndFail) {
  engine::testing::HeadlessEngine app;
  RecordingAnalytics& analytics = RecordingAnalytics::Install();
  // Called through the interface, the way callers of the hub reach it.
  IGameProgressTracker& progress = AnalyticsHub::Instance().GameProgress();
  progress.ProgressionStart("FreePlay_song_index_0");
  progress.ProgressionComplete("FreePlay_song_index_0", 1200);
  progress.ProgressionFail("StoryModeNoteUp_song_index_12", 30);
  // Three calls must give three events in the order sent; the checks below depend on that order.
  ASSERT_EQ(analytics.progressions.size(), 3u);
  EXPECT_EQ(analytics.progressions[0].status, engine::ProgressionStatus::Start);
  EXPECT_EQ(analytics.progressions[0].name, "FreePlay_song_index_0");
  // A start carries no score at all, which is different from a score of 0.
  EXPECT_FALSE(analytics.progressions[0].score.has_value());
  EXPECT_EQ(analytics.progressions[1].status, engine::ProgressionStatus::Complete);
  // The score is optional, so this fails both on a wrong number and on a missing one.
  EXPECT_EQ(analytics.progressions[1].score, 1200);
  EXPECT_EQ(analytics.progressions[2].status, engine::ProgressionStatus::Fail);
  EXPECT_EQ(analytics.progressions[2].name, "StoryModeNoteUp_song_index_12");
  EXPECT_EQ(analytics.progressions[2].score, 30);
  // Progressions must not be sent a second time as design events.
  EXPECT_TRUE(analytics.designs.empty());
}

// The trackers reach the service of the world current at each call, so
// one hub serves one world after another.
TEST(HubTrackers, AreTheSameObjectsOnEveryCallAndFollowTheCurrentWorld) {
  // Taken before any engine exists and kept through both worlds below, so a tracker that held on
  // to the first world's service would be caught in the second.
  AnalyticsHub& hub = AnalyticsHub::Instance();
  EXPECT_EQ(&hub, &AnalyticsHub::Instance());
  // Addresses are compared, not values: callers may keep a reference to a tracker.
  EXPECT_EQ(&hub.GameProgress(), &AnalyticsHub::Instance().GameProgress());
  EXPECT_EQ(&hub.BannerClick(), &AnalyticsHub::Instance().BannerClick());
  EXPECT_EQ(&hub.ChallengeEvent(), &AnalyticsHub::Instance().ChallengeEvent());
  EXPECT_EQ(&hub.FreePlay(), &AnalyticsHub::Instance().FreePlay());
  EXPECT_EQ(&hub.NavigationMenu(), &AnalyticsHub::Instance().NavigationMenu());
  // The engine and its recorder are local to the pass, so the first world is gone before the
  // second begins.
  for (int world = 0; world < 2; ++world) {
    engine::testing::HeadlessEngine app;
    RecordingAnalytics& analytics = RecordingAnalytics::Install();
    // The same event is sent twice on purpose: repeats are not merged, so two must arrive.
    hub.BannerClick().Track("w");
    hub.BannerClick().Track("w");
    // Exactly 2 in the second world as well: its events reach the new recorder, and none are left
    // over from the first.
    EXPECT_EQ(analytics.designs.size(), 2u) << "world " << world;
  }
}

}  // namespace
