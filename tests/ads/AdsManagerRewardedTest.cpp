// The rewarded flow: exactly one of success, fail and skip, through the
// rewarded ad and its fallbacks.
#include <gtest/gtest.h>

#include <thread>

#include "ads/AdsFixture.h"

using namespace ads_test;
using engine::AdKind;

namespace {

// Counts the callbacks instead of keeping one result, so a test can see a second callback as well
// as a wrong one: total() above 1 means the flow ended twice. The lambdas made in Ask hold this
// object's address, so it has to stay alive and in place until the ad has ended.
struct Outcome {
  int success = 0, fail = 0, skip = 0;
  bool successOnMain = false;
  int total() const { return success + fail + skip; }
  void Ask(AdsManager& m, bool hideLoading = true) {
    // The id is taken on the thread that calls Ask and copied into the success callback, which
    // compares it with the thread it runs on. Fail and skip only count.
    const auto main = std::this_thread::get_id();
    m.ShowRewardedAd([this, main] { ++success, successOnMain = std::this_thread::get_id() == main; },
                     [this] { ++fail; }, [this] { ++skip; }, hideLoading);
  }
};

// The parameter is a plain function pointer, so the lambdas given to it can't capture anything.
// Their auto& parameter becomes LocalAdBehaviour& in the conversion, and members they don't set
// keep their defaults.
engine::LocalAdBehaviour With(void (*set)(engine::LocalAdBehaviour&)) {
  engine::LocalAdBehaviour b;
  set(b);
  return b;
}

TEST(AdsRewardedFlow, EachWayEndsWithExactlyOneOutcome) {
  struct Case {
    const char* name;
    std::function<void(engine::LocalAdsProvider&)> configure;
    // The expected counts add up to 1 in each row.
    int success, fail, skip;
    // A null log or design means that the row makes no such check.
    const char* log;
    const char* design;
  };
  const Case cases[] = {
      {"watched to the end", [](engine::LocalAdsProvider&) {}, 1, 0, 0, nullptr, nullptr},
      {"closed early",
       [](engine::LocalAdsProvider& a) { a.Configure(AdKind::Rewarded, With([](auto& b) { b.closeEarly = true; })); },
       0, 0, 1, "Done reward video. Try load again", nullptr},
      {"failed to show",
       [](engine::LocalAdsProvider& a) { a.Configure(AdKind::Rewarded, With([](auto& b) { b.failToShow = true; })); },
       0, 0, 1, "Fail to show reward video. Try load again", "Ads:OnAdFailedToShow:rewardBasedVideo"},
      {"only a rewarded interstitial, watched",
       [](engine::LocalAdsProvider& a) { a.Configure(AdKind::Rewarded, AdsWorld::Failing()); }, 1, 0, 0,
       "show reward interstitial instead of rewardbase video", nullptr},
      {"only a rewarded interstitial, failing to present",
       [](engine::LocalAdsProvider& a) {
         // With the rewarded ad unable to load, the flow falls back to the rewarded interstitial.
         // A failure to present ends in fail here, while the same failure of the rewarded ad
         // itself, two rows up, ends in skip.
         a.Configure(AdKind::Rewarded, AdsWorld::Failing());
         a.Configure(AdKind::RewardedInterstitial, With([](auto& b) { b.failToShow = true; }));
       },
       0, 1, 0, "Rewarded interstitial ad has failed to present.", nullptr},
      {"only a rewarded interstitial, dismissed early",
       [](engine::LocalAdsProvider& a) {
         a.Configure(AdKind::Rewarded, AdsWorld::Failing());
         a.Configure(AdKind::RewardedInterstitial, With([](auto& b) { b.closeEarly = true; }));
       },
       0, 0, 1, "Rewarded interstitial ad has dismissed presentation.", nullptr},
      {"only an interstitial, closed",
       [](engine::LocalAdsProvider& a) {
         // With both rewarded kinds failing to load, the plain interstitial is what remains. It
         // has no reward of its own, so closing it counts as success.
         a.Configure(AdKind::Rewarded, AdsWorld::Failing());
         a.Configure(AdKind::RewardedInterstitial, AdsWorld::Failing());
       },
       1, 0, 0, nullptr, nullptr},
      {"only an interstitial, failing to show (granted however it ends)",
       [](engine::LocalAdsProvider& a) {
         a.Configure(AdKind::Rewarded, AdsWorld::Failing());
         a.Configure(AdKind::RewardedInterstitial, AdsWorld::Failing());
         // The outcome equals that of the row above, so the design event is what proves that the
         // failing path was taken.
         a.Configure(AdKind::Interstitial, With([](auto& b) { b.failToShow = true; }));
       },
       1, 0, 0, nullptr, "Ads:OnAdFailedToShow:Interstitial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld w(c.configure);
    // Gives loads that are still under way some frames to settle before the ask, since an ask that
    // finds nothing ready fails inside the call.
    w.app.RunFrames(4);
    Outcome o;
    o.Ask(*w.manager);
    EXPECT_EQ(o.total(), 0) << "the outcome comes later, on the main thread";
    EXPECT_TRUE(w.app.RunUntil([&] { return o.total() > 0; }, 60));
    // RunUntil stops at the first callback. The extra second gives a wrong second one time to
    // arrive, which the exact counts below would then show.
    w.app.RunFor(1);
    EXPECT_EQ(o.success, c.success);
    EXPECT_EQ(o.fail, c.fail);
    EXPECT_EQ(o.skip, c.skip);
    if (o.success) {
      EXPECT_TRUE(o.successOnMain);
    }
    if (c.log) {
      EXPECT_TRUE(w.app.logs().Contains(c.log));
    }
    if (c.design) {
      EXPECT_EQ(DesignCount(c.design), 1);
    }
  }
}

TEST(AdsRewardedFlow, NothingReadyFailsAtOnceAndRequestsAgain) {
  AdsWorld w([](engine::LocalAdsProvider& a) {
    for (AdKind k : {AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::Interstitial})
      a.Configure(k, AdsWorld::Failing());
  });
  Outcome o;
  w.manager->adsRemoved = true;  // the flow works with ads removed too
  o.Ask(*w.manager);
  EXPECT_EQ(o.fail, 1) << "inside the call";
  EXPECT_EQ(DesignCount("Ads:FailedShow:RewardedVideo"), 1);
  EXPECT_TRUE(w.app.logs().Contains("No RewardedVideo available"));
  // The request fills this field before its load has ended. As these loads are set to fail, the
  // field is empty again once the failure arrives, so it has to be checked before a frame runs.
  EXPECT_TRUE(w.manager->rewardedAd.has_value()) << "a new rewarded request";
  w.app.RunFor(1);
  EXPECT_EQ(o.total(), 1);
}

TEST(AdsRewardedFlow, AWatchedAdSetsTheStampsAndBlocksInterstitialsFor5Seconds) {
  AdsWorld w;
  // Moves the run time well away from zero, so that a stamp still at a start value can't pass the
  // 0.1 s comparison with the current time.
  w.app.RunFor(6);
  Outcome o;
  o.Ask(*w.manager);
  ASSERT_TRUE(w.app.RunUntil([&] { return o.success == 1; }, 60));
  EXPECT_NEAR(w.manager->lastTimeShowAdsReward, engine::Time::realtimeSinceStartup(), 0.1);
  EXPECT_NEAR(w.manager->LastTimeShowAdsFullVideo(), engine::Time::realtimeSinceStartup(), 0.1);
  // Starts as true, so the check fails both when the interstitial is shown and when the callback
  // is never made.
  bool shown = true;
  w.manager->ShowAdsAndLoading(true, [&](bool s) { shown = s; }, {});
  EXPECT_FALSE(shown);
}

TEST(AdsRewardedFlow, AStandaloneRewardedInterstitialWithNothingReadyFailsOnceAndALateErrorCallsNothing) {
  AdsWorld w([](engine::LocalAdsProvider& a) { a.Configure(AdKind::RewardedInterstitial, AdsWorld::Failing()); });
  int fails = 0;
  w.manager->ShowRewardedInterstitialAd({}, [&] { ++fails; }, {});
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(DesignCount("Ads:FailedShow:rewardedInterstitialAd"), 1);
  // The failure callback was used up by the call above, so this error must find nothing to call
  // and the count stays at 1.
  w.manager->RewardError();  // a late failure of an earlier rewarded interstitial
  EXPECT_EQ(fails, 1);
}

}  // namespace
