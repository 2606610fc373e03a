// The interstitial gate of ShowAdsAndLoading: `cb` at once, `cbClose` only
// after a shown ad, and the time, play-count, removal and freshness rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "save/PlayerDataPrefs.h"
#include "ui/AlphaLoading.h"

using namespace ads_test;
using engine::AdKind;

namespace {

// Runs the interstitial gate in simulated time and records what its two callbacks report. Tests
// usually let 6 seconds pass first, so that an ad is loaded, then ask through Call or through the
// static helpers of AdsManager. The first callback answers inside the call; the close comes only
// in later frames, so tests run the app until it arrives. Refusal tests make sure an ad is ready,
// so that the rule under test is what refuses it.
struct Call {
  int cbCalls = 0;
  bool shown = false;
  int closes = 0;
  void Ask(AdsManager& m, bool isMain) {
    // Both callbacks keep a pointer to this object, so it must live until the ad has closed.
    m.ShowAdsAndLoading(isMain, [this](bool s) { ++cbCalls, shown = s; }, [this] { ++closes; });
  }
};

TEST(AdsInterstitialGate, ALoadedFreshAdShowsOnTheMainFlowAndClosesInOrder) {
  AdsWorld w;
  w.app.RunFor(6);
  ASSERT_TRUE(w.Ready(AdKind::Interstitial, "local/interstitial"));
  std::vector<std::string> order;
  // The second callback reads the banner flag at the moment of closing, which shows whether the
  // banner was back by then.
  w.manager->ShowAdsAndLoading(true, [&](bool s) { order.push_back(s ? "shown" : "refused"); },
                               [&] { order.push_back(w.manager->isShowBanner ? "close after banner" : "close"); });
  ASSERT_EQ(order, std::vector<std::string>{"shown"}) << "cb runs inside the call";
  EXPECT_TRUE(AlphaLoading::instance) << "the overlay is on";
  EXPECT_FALSE(w.manager->isShowBanner);
  // One shown ad sets both time stamps to the same moment.
  EXPECT_EQ(w.manager->LastTimeShowAdsFullVideo(), w.manager->LastTimeShowAdsFullVideo2());
  EXPECT_NEAR(w.manager->LastTimeShowAdsFullVideo(), engine::Time::realtimeSinceStartup(), 0.001);
  auto adEvents = Events("ad");
  ASSERT_EQ(adEvents.size(), 1u);
  EXPECT_EQ(adEvents[0].value("action", ""), "show");
  EXPECT_EQ(adEvents[0].value("adType", ""), "interstitial");
  EXPECT_EQ(adEvents[0].value("network", ""), "local");
  EXPECT_EQ(adEvents[0].value("placement", ""), "local/interstitial");
  ASSERT_TRUE(w.app.RunUntil([&] { return order.size() == 2; }, 60));
  EXPECT_EQ(order[1], "close after banner") << "the banner comes back before cbClose";
  EXPECT_TRUE(w.app.RunUntil([&] { return w.Ready(AdKind::Interstitial, "local/interstitial"); }, 10))
      << "the next interstitial is requested at the close";
  EXPECT_EQ(DesignCount("Ads:ShowAds:NotMain"), 0);
}

TEST(AdsInterstitialGate, RefusalsGiveFalseAtOnceAndNeverClose) {
  // Each setup brings the world to a state in which one rule refuses the call.
  struct Case {
    const char* name;
    std::function<void(AdsWorld&)> before;
    bool isMain;
  };
  const Case cases[] = {
      {"the other flow in its first 60 s", [](AdsWorld& w) { w.app.RunFor(6); }, false},
      {"a main call within 5 s of a shown one",
       [](AdsWorld& w) {
         w.app.RunFor(6);
         Call first;
         first.Ask(*w.manager, true);
         ASSERT_TRUE(first.shown);
         // Waiting for the close keeps the local Call alive as long as its callbacks can run.
         // Waiting for the next ad then ensures that the second call is refused for its timing and
         // not for lack of an ad.
         w.app.RunUntil([&] { return first.closes == 1; }, 60);
         w.app.RunUntil([&] { return w.Ready(AdKind::Interstitial, "local/interstitial"); }, 10);
       },
       true},
      {"within 5 s of a rewarded event",
       [](AdsWorld& w) {
         w.app.RunFor(6);
         // Four seconds ago lies inside the limit of 5.
         w.manager->lastTimeShowAdsReward = engine::Time::realtimeSinceStartup() - 4;
       },
       true},
      {"NTPGCSADS 3 with 2 songs played",
       [](AdsWorld& w) {
         w.app.RunFor(6);
         // Three plays are asked for and the store holds 2, one too few.
         GameConstants::NTPGCSADS = 3;
         engine::PreferenceStore::Default().SetInt("number_time_play_song", 2);
       },
       true},
      {"ads removed",
       [](AdsWorld& w) {
         w.app.RunFor(6);
         w.manager->adsRemoved = true;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    c.before(w);
    Call call;
    call.Ask(*w.manager, c.isMain);
    EXPECT_EQ(call.cbCalls, 1);
    EXPECT_FALSE(call.shown);
    // The extra second gives a wrongly scheduled close time to show up.
    w.app.RunFor(1);
    EXPECT_EQ(call.closes, 0);
    // The constant is static, so it is put back before the next case, where it could cause a
    // refusal of its own.
    GameConstants::NTPGCSADS = 0;
  }
}

TEST(AdsInterstitialGate, TheOtherFlowAfter61SecondsSendsNotMain) {
  AdsWorld w;
  // The other flow is refused during its first 60 seconds; 61 is just past that.
  w.app.RunFor(61);
  Call call;
  call.Ask(*w.manager, false);
  EXPECT_TRUE(call.shown);
  auto design = Events("design");
  bool found = false;
  for (const auto& e : design)
    found |= e.value("eventId", "") == "Ads:ShowAds:NotMain" && e.value("value", 0.0) == 1.0;
  EXPECT_TRUE(found);
}

TEST(AdsInterstitialGate, AStaleAdIsRefusedAndRequestedAgain) {
  AdsWorld w;
  w.app.RunFor(6);
  // Only the wall clock jumps ahead; no frame runs, so nothing has replaced the loaded ad yet.
  engine::WallClock::Advance(60 * 60);
  int loadsBefore = 0;
  // The provider still calls the ad ready, so the refusal below comes from its age.
  ASSERT_TRUE(w.Ready(AdKind::Interstitial, "local/interstitial"));
  (void)loadsBefore;
  Call call;
  call.Ask(*w.manager, true);
  EXPECT_FALSE(call.shown);
  EXPECT_EQ(DesignCount("Ads:FailedShow:Interstitial"), 1);
  EXPECT_FALSE(w.Ready(AdKind::Interstitial, "local/interstitial")) << "a new request replaced it";
  // The times can be compared exactly because the faked clock has not moved since the call.
  EXPECT_EQ(w.manager->interstitialRequestTime, engine::WallClock::UtcNow());
}

TEST(AdsInterstitialGate, AShownAdThatFailsToShowStillCloses) {
  AdsWorld w([](engine::LocalAdsProvider& ads) {
    engine::LocalAdBehaviour b;
    // The ad loads normally and fails only when it is shown, after the first callback has already
    // answered true. The close must still come, or a caller waiting for it would never go on.
    b.failToShow = true;
    b.showError = "boom";
    ads.Configure(AdKind::Interstitial, b);
  });
  w.app.RunFor(6);
  Call call;
  call.Ask(*w.manager, true);
  EXPECT_TRUE(call.shown);
  ASSERT_TRUE(w.app.RunUntil([&] { return call.closes == 1; }, 30));
  EXPECT_TRUE(w.app.logs().Contains("Fail to show Interstitial ads boom"));
  EXPECT_EQ(DesignCount("Ads:OnAdFailedToShow:Interstitial"), 1);
}

// The gate a scene change passes: the step runs exactly once, inside the call
// when no ad is shown, only after the close when one is, and at once without
// a manager (after the caller's warning, when it gives one).
TEST(AdsInterstitialGate, TheStepAfterTheGateRunsOnceWhenTheFlowLetsItThrough) {
  {
    SCOPED_TRACE("a shown ad");
    AdsWorld w;
    w.app.RunFor(6);
    int steps = 0;
    AdsManager::ThenAfterInterstitial(true, [&] { ++steps; }, "unused");
    EXPECT_EQ(steps, 0) << "not while the ad is up";
    ASSERT_TRUE(w.app.RunUntil([&] { return steps > 0; }, 60));
    // Two more seconds would reveal a second run of the step.
    w.app.RunFor(2);
    EXPECT_EQ(steps, 1);
    // The warning is only for a missing manager, and this world has one.
    EXPECT_EQ(w.app.logs().Count(engine::LogLevel::Warning, "unused"), 0);
  }
  {
    SCOPED_TRACE("a refused ad");
    AdsWorld w;
    w.app.RunFor(6);
    int steps = 0;
    AdsManager::ThenAfterInterstitial(false, [&] { ++steps; });
    EXPECT_EQ(steps, 1) << "the other flow's first 60 s show nothing";
    w.app.RunFor(2);
    EXPECT_EQ(steps, 1);
  }
  // The empty text covers the caller that wants no warning: the step still runs and nothing is
  // logged.
  for (const char* warning : {"Caller: no AdsManager", ""}) {
    SCOPED_TRACE(warning);
    // A bare engine without an AdsManager, unlike AdsWorld, which creates one.
    engine::testing::HeadlessEngine app;
    int steps = 0;
    AdsManager::ThenAfterInterstitial(true, [&] { ++steps; }, warning);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning), *warning ? 1 : 0);
    if (*warning) {
      EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, warning), 1);
    }
    AdsManager::ThenAfterInterstitial(true, nullptr);  // an empty step is allowed
  }
}

// The two-answer form the scene flow uses: the shown answer comes inside the
// call, the closed one only after the ad; without a manager only the closed
// answer, at once.
TEST(AdsInterstitialGate, TheTwoAnswersComeAsTheFlowGivesThem) {
  {
    SCOPED_TRACE("a shown ad");
    AdsWorld w;
    w.app.RunFor(6);
    std::vector<std::string> answers;
    AdsManager::PassInterstitial(
        true, [&](bool shown) { answers.push_back(shown ? "shown" : "not shown"); },
        [&] { answers.push_back("closed"); });
    EXPECT_EQ(answers, std::vector<std::string>{"shown"}) << "shown at once, not closed while the ad is up";
    // The second answer needs running frames, since the ad has to close first.
    ASSERT_TRUE(w.app.RunUntil([&] { return answers.size() > 1; }, 60));
    EXPECT_EQ(answers, (std::vector<std::string>{"shown", "closed"}));
  }
  {
    SCOPED_TRACE("no manager");
    engine::testing::HeadlessEngine app;
    std::vector<std::string> answers;
    AdsManager::PassInterstitial(
        false, [&](bool) { answers.push_back("shown answer"); }, [&] { answers.push_back("closed"); },
        "Caller: no AdsManager");
    // Without a manager the first callback is not called at all, not even with false, so a caller
    // must put what has to happen into the closed answer.
    EXPECT_EQ(answers, std::vector<std::string>{"closed"});
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "Caller: no AdsManager"), 1);
  }
}

}  // namespace
