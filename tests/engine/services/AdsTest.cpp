/*
 * Drives the local ads provider by hand-stepped frames and compares the callbacks it makes with
 * exact lists. A test sets how the next ad of a kind behaves, loads it with a listener, runs
 * enough frames for the fill, shows it and runs more frames. Callbacks arrive during frames and go
 * to the listener given at load, while state such as readiness or visibility can be asked between
 * steps. The behaviour has to be configured before the load, and a full-screen ad has to be loaded
 * again after it was shown.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

using engine::AdKind;
using engine::AdListener;
using engine::AdUnit;
using engine::LocalAdBehaviour;
using engine::LocalAdsProvider;

// Records each callback by name and checks it ran on the test's (main) thread.
class AdRecorder {
 public:
  // The callbacks hold a pointer to this recorder, so it must stay alive until the ad's last
  // callback has arrived.
  AdListener listener() {
    AdListener l;
    l.loaded = [this] { Add("loaded"); };
    l.failedToLoad = [this](const std::string& e) { Add("failedToLoad:" + e); };
    l.shown = [this] { Add("shown"); };
    l.failedToShow = [this](const std::string& e) { Add("failedToShow:" + e); };
    l.clicked = [this] { Add("clicked"); };
    l.closed = [this] { Add("closed"); };
    l.rewardEarned = [this](const engine::AdReward& r) { Add("reward:" + r.type); };
    return l;
  }
  std::vector<std::string> events;
  bool allOnMainThread = true;

 private:
  void Add(std::string e) {
    // The flag only ever goes to false, so a single callback on another thread is remembered until
    // the end of the test.
    if (std::this_thread::get_id() != main_) allOnMainThread = false;
    events.push_back(std::move(e));
  }
  // Taken when the recorder is constructed, so it has to be made on the thread that runs the
  // frames.
  std::thread::id main_ = std::this_thread::get_id();
};

class AdsTest : public ::testing::Test {
 protected:
  LocalAdsProvider& ads() { return *engine::Ads::Local(); }
  void Configure(AdKind kind, LocalAdBehaviour b) { ads().Configure(kind, std::move(b)); }

  engine::testing::HeadlessEngine engine_;
  AdRecorder rec_;
};

TEST_F(AdsTest, FilledInterstitialCallsLoadedShownClosedInOrderOnTheMainThread) {
  // The fill takes three frames and the callback comes one later, so three frames are not enough
  // and the fourth delivers "loaded".
  Configure(AdKind::Interstitial, {.fillFrames = 3, .showFrames = 4});
  ads().Load({AdKind::Interstitial, "inter"}, rec_.listener());
  EXPECT_TRUE(rec_.events.empty());  // never inside the call
  engine_.RunFrames(3);
  EXPECT_FALSE(ads().IsReady(AdKind::Interstitial, "inter"));  // loaded arrives the frame after the fill
  engine_.RunFrame();
  ASSERT_EQ(rec_.events, (std::vector<std::string>{"loaded"}));
  EXPECT_TRUE(ads().IsReady(AdKind::Interstitial, "inter"));

  ads().Show(AdKind::Interstitial, "inter");
  // Show changes the state within the call: the screen counts as taken and the ad as used. The
  // "shown" callback follows in a later frame.
  EXPECT_TRUE(ads().isShowingFullScreen());
  EXPECT_FALSE(ads().IsReady(AdKind::Interstitial, "inter"));
  // Longer than the four frames the ad is up, so the close has certainly arrived.
  engine_.RunFrames(10);
  EXPECT_EQ(rec_.events, (std::vector<std::string>{"loaded", "shown", "closed"}));
  EXPECT_TRUE(rec_.allOnMainThread);
  EXPECT_FALSE(ads().isShowingFullScreen());
  EXPECT_FALSE(ads().IsReady(AdKind::Interstitial, "inter"));  // used up
}

TEST_F(AdsTest, RewardedAdsPayOnlyWhenWatchedToTheEnd) {
  struct Case {
    const char* name;
    LocalAdBehaviour behaviour;
    std::vector<std::string> expected;
  };
  // A reward comes after "shown" and before "closed". The ad closed early skips it and goes
  // straight to "closed".
  const Case cases[] = {
      {"watched", {.showFrames = 2, .reward = {"coins", 5}}, {"loaded", "shown", "reward:coins", "closed"}},
      {"closed early", {.closeEarly = true, .showFrames = 6}, {"loaded", "shown", "closed"}},
      {"clicked", {.clickWhenShown = true, .showFrames = 2, .reward = {"gems", 1}},
       {"loaded", "shown", "clicked", "reward:gems", "closed"}},
  };
  for (const Case& c : cases) {
    for (AdKind kind : {AdKind::Rewarded, AdKind::RewardedInterstitial}) {
      // A new recorder for each pass, so every list starts empty.
      AdRecorder rec;
      Configure(kind, c.behaviour);
      // The case's name serves as the unit id, so the cases do not share an ad.
      ads().Load({kind, c.name}, rec.listener());
      engine_.RunFrames(2);
      ads().Show(kind, c.name);
      // Twelve frames outlast the longest show time in the table, which is six, so no callback is
      // still due when the recorder goes out of scope.
      engine_.RunFrames(12);
      EXPECT_EQ(rec.events, c.expected) << c.name << " / " << engine::AdKindName(kind);
    }
  }
}

// These kinds run to their natural end here, which is the condition that pays for rewarded ads,
// and still no reward may appear.
TEST_F(AdsTest, AnInterstitialNeverPaysAReward) {
  Configure(AdKind::Interstitial, {.showFrames = 2});
  Configure(AdKind::AppOpen, {.showFrames = 2});
  for (AdKind kind : {AdKind::Interstitial, AdKind::AppOpen}) {
    AdRecorder rec;
    ads().Load({kind, "x"}, rec.listener());
    engine_.RunFrames(2);
    ads().Show(kind, "x");
    engine_.RunFrames(6);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "shown", "closed"})) << engine::AdKindName(kind);
  }
}

TEST_F(AdsTest, FailingLoadCallsTheFailureOnceAndShowFails) {
  Configure(AdKind::Rewarded, {.fillFrames = 2, .failToLoad = true, .loadError = "no fill"});
  ads().Load({AdKind::Rewarded, "r"}, rec_.listener());
  // Runs far beyond the two-frame fill, so a repeated failure or an automatic retry would add a
  // second entry.
  engine_.RunFrames(30);
  EXPECT_EQ(rec_.events, (std::vector<std::string>{"failedToLoad:no fill"}));
  EXPECT_FALSE(ads().IsReady(AdKind::Rewarded, "r"));

  // Showing without a ready ad is reported to the listener from the failed load, so that listener
  // is kept after the failure.
  ads().Show(AdKind::Rewarded, "r");
  engine_.RunFrames(3);
  ASSERT_EQ(rec_.events.size(), 2u);
  // Searching backwards from position 0 can only match at the start, so this tests the prefix and
  // leaves the wording of the error open.
  EXPECT_EQ(rec_.events[1].rfind("failedToShow:", 0), 0u);
  EXPECT_TRUE(rec_.allOnMainThread);
}

TEST_F(AdsTest, FailingShowReportsOnceAndUsesTheAdUp) {
  Configure(AdKind::Interstitial, {.failToShow = true, .showError = "broken creative"});
  ads().Load({AdKind::Interstitial, "i"}, rec_.listener());
  engine_.RunFrames(2);
  ads().Show(AdKind::Interstitial, "i");
  engine_.RunFrames(5);
  EXPECT_EQ(rec_.events, (std::vector<std::string>{"loaded", "failedToShow:broken creative"}));
  // A failed show must give the screen back, and the ad is spent although nobody saw it.
  EXPECT_FALSE(ads().isShowingFullScreen());
  EXPECT_FALSE(ads().IsReady(AdKind::Interstitial, "i"));
}

TEST_F(AdsTest, ReloadingFromTheClosedCallbackWorks) {
  Configure(AdKind::Interstitial, {.showFrames = 1});
  int loads = 0;
  AdListener listener;
  listener.loaded = [&] { ++loads; };
  // The new load starts while the provider is still inside its own callback. The listener is
  // captured by reference and hands itself on, so it must outlive the frames below.
  listener.closed = [&] { ads().Load({AdKind::Interstitial, "i"}, listener); };
  ads().Load({AdKind::Interstitial, "i"}, listener);
  engine_.RunFrames(2);
  ads().Show(AdKind::Interstitial, "i");
  // Enough frames for the one-frame show, the close and the second fill. The reload is never
  // shown, so that ad is still ready at the end.
  engine_.RunFrames(6);
  EXPECT_EQ(loads, 2);
  EXPECT_TRUE(ads().IsReady(AdKind::Interstitial, "i"));
}

TEST_F(AdsTest, OverlaySeamGetsTheAdAndReportsClicksAndClose) {
  std::vector<engine::AdOverlayContent> shown;
  engine::AdOverlayEvents events;
  // The test stands in for the overlay: it keeps the ad's content and the event functions, and
  // later calls them as a user's clicks would.
  ads().SetShowOverlay([&](const engine::AdOverlayContent& c, engine::AdOverlayEvents e) {
    shown.push_back(c);
    events = std::move(e);
  });
  Configure(AdKind::Rewarded, {.showFrames = 3});
  ads().Load({AdKind::Rewarded, "r"}, rec_.listener());
  engine_.RunFrames(2);
  ads().Show(AdKind::Rewarded, "r");
  // No frame has run since Show, so the overlay is called from within it.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, AdKind::Rewarded);
  EXPECT_EQ(shown[0].unitId, "r");
  // Well past the three frames of show time. That makes the later close count as watched to the
  // end, which earns the reward.
  engine_.RunFrames(20);
  EXPECT_TRUE(ads().isShowingFullScreen());  // stays up until the overlay closes it
  events.clicked();
  events.closed();
  events.closed();  // a second close is ignored
  engine_.RunFrames(2);
  // No reward was configured, so the second "reward" is the default type name. The repeated close
  // adds nothing.
  EXPECT_EQ(rec_.events, (std::vector<std::string>{"loaded", "shown", "clicked", "reward:reward", "closed"}));
}

TEST_F(AdsTest, OverlayClosedBeforeTheEndGivesNoReward) {
  engine::AdOverlayEvents events;
  ads().SetShowOverlay([&](const engine::AdOverlayContent&, engine::AdOverlayEvents e) { events = std::move(e); });
  Configure(AdKind::Rewarded, {.showFrames = 10});
  ads().Load({AdKind::Rewarded, "r"}, rec_.listener());
  engine_.RunFrames(2);
  ads().Show(AdKind::Rewarded, "r");
  engine_.RunFrames(2);
  // Closed after two of the ten frames, so the ad was not watched to the end and no reward is
  // paid.
  events.closed();
  engine_.RunFrames(2);
  EXPECT_EQ(rec_.events, (std::vector<std::string>{"loaded", "shown", "closed"}));
}

// Unlike full-screen ads, a banner appears by itself once loaded and does not take the screen.
// Hiding keeps it loaded, so Show brings it back without a new load, while destroying it also ends
// its readiness.
TEST_F(AdsTest, BannersShowHideAndDestroy) {
  Configure(AdKind::Banner, {.fillFrames = 1});
  ads().Load({AdKind::Banner, "b", engine::BannerPosition::Top}, rec_.listener());
  EXPECT_FALSE(ads().IsBannerVisible("b"));
  engine_.RunFrames(2);
  EXPECT_EQ(rec_.events, (std::vector<std::string>{"loaded"}));
  EXPECT_TRUE(ads().IsBannerVisible("b"));
  EXPECT_FALSE(ads().isShowingFullScreen());
  ads().HideBanner("b");
  EXPECT_FALSE(ads().IsBannerVisible("b"));
  ads().Show(AdKind::Banner, "b");
  // Visible again at once, with no frame in between.
  EXPECT_TRUE(ads().IsBannerVisible("b"));
  ads().DestroyBanner("b");
  EXPECT_FALSE(ads().IsBannerVisible("b"));
  EXPECT_FALSE(ads().IsReady(AdKind::Banner, "b"));
}

TEST_F(AdsTest, BannerHiddenWhileLoadingStaysHidden) {
  ads().Load({AdKind::Banner, "b"}, rec_.listener());
  // Hidden before there is anything to see. The wish has to be remembered, since a loaded banner
  // would otherwise show itself.
  ads().HideBanner("b");
  engine_.RunFrames(3);
  EXPECT_TRUE(ads().IsReady(AdKind::Banner, "b"));
  EXPECT_FALSE(ads().IsBannerVisible("b"));
}

}  // namespace
