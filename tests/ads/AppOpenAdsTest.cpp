// The app-open ad's rules over the local provider: its age, its cap, the
// games-played count, the gap rule of the foreground path and its handlers.
#include <gtest/gtest.h>

#include <thread>

#include "ads/AdsFixture.h"
#include "ads/AppOpenAdsManager.h"
#include "save/PlayerDataPrefs.h"

using namespace ads_test;
using engine::AdKind;

namespace {

// Adds the app-open manager to the full ads world. The base is built first, so the engine and the
// ads manager exist when Instance() is called. The constructor sets the needed number of games to
// 0, so that this rule blocks nothing unless a test raises it.
struct AppOpenWorld : AdsWorld {
  AppOpenAdsManager* appOpen = AppOpenAdsManager::Instance();
  AppOpenWorld() { GameConstants::NTPGCSOADS = 0; }
  void Load() {
    // The load ends some frames after the request, so a show straight after it would find no ad.
    appOpen->AppOpen_LoadAds();
    app.RunFrames(4);
  }
  bool OnScreen() const { return engine::Ads::Get().isShowingFullScreen(); }
};

TEST(AppOpenAds, AnAdShowsUntilItIsFourHoursOld) {
  // The limit is 4 * 3600 = 14400 seconds and is itself too old: an ad aged 14340 still shows, one
  // aged exactly 14400 doesn't.
  for (auto [age, shows] : {std::pair{4 * 3600 - 60, true}, std::pair{4 * 3600, false}}) {
    SCOPED_TRACE(age);
    AppOpenWorld w;
    w.Load();
    engine::WallClock::Advance(age);
    w.appOpen->AppOpen_ShowAdIfAvailable(false);
    EXPECT_EQ(w.OnScreen(), shows);
  }
}

TEST(AppOpenAds, TheCapAllowsOneShowAFailedOneUsesItAndTheNextAdStaysUnshown) {
  {
    AppOpenWorld w;
    w.Load();
    w.appOpen->AppOpen_ShowAdIfAvailable(false);
    ASSERT_TRUE(w.app.RunUntil([&] { return w.app.logs().Contains("Closed app open ad"); }, 60));
    EXPECT_FALSE(w.appOpen->isShowingAd);
    EXPECT_NEAR(w.appOpen->lastTimeShowAppOpenAd, engine::Time::realtimeSinceStartup(), 0.1);
    // The next ad must be loaded before the second try. Otherwise that try would fail for lack of
    // an ad and prove nothing about the cap.
    ASSERT_TRUE(w.app.RunUntil([&] { return w.appOpen->hasLoadedAd(); }, 10)) << "loads again";
    w.appOpen->AppOpen_ShowAdIfAvailable(false);
    EXPECT_FALSE(w.OnScreen()) << "the cap";
    EXPECT_EQ(w.appOpen->shownCount, 1);
  }
  {
    AppOpenWorld w;
    engine::LocalAdBehaviour b;
    b.failToShow = true;
    w.ads->Configure(AdKind::AppOpen, b);
    w.Load();
    w.appOpen->AppOpen_ShowAdIfAvailable(false);
    w.app.RunFrames(4);
    EXPECT_EQ(w.appOpen->shownCount, 1) << "a failed presentation counts";
    // The stamp is negative until an ad has been shown, and a real show sets it to the run time,
    // which is never below 0.
    EXPECT_LT(w.appOpen->lastTimeShowAppOpenAd, 0) << "and stamps nothing";
  }
}

TEST(AppOpenAds, TooFewGamesPlayedBlocksBothPaths) {
  AppOpenWorld w;
  GameConstants::NTPGCSOADS = 5;
  // One game short of the 5 that are needed.
  PlayerDataPrefs::SetPlayGameCount(4);
  w.Load();
  // Gets past the first 10 seconds, in which the foreground path refuses anyway, so that only the
  // games count can block it.
  w.app.RunFor(11);
  w.appOpen->AppOpen_ShowAdIfAvailable(false);
  w.app.world().SendApplicationPause(true);
  w.app.world().SendApplicationPause(false);
  w.app.RunFrames(4);
  EXPECT_FALSE(w.OnScreen());
  EXPECT_EQ(w.appOpen->shownCount, 0);
}

TEST(AppOpenAds, TheForegroundPathKeepsTheGapFromEveryStamp) {
  enum Stamp { None, FullVideo, Reward, AppOpen };
  struct Case {
    const char* name;
    // The stamped rows run for 30 seconds, far beyond the start's own gap, so that only the stamp
    // can block the ad.
    double runFor;
    Stamp stamp;
    bool shows;
  };
  const Case cases[] = {{"the first 10 s of a run", 9, None, false},
                        {"after 11 s", 11, None, true},
                        {"just after an interstitial closed", 30, FullVideo, false},
                        {"9 s after a rewarded event", 30, Reward, false},
                        {"9 s after an app-open ad", 30, AppOpen, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppOpenWorld w;
    w.Load();
    w.app.RunFor(c.runFor);
    // Nine seconds is just inside the 10 second gap. The stamps use the run time, not the wall
    // clock that decides an ad's age.
    const float nineAgo = engine::Time::realtimeSinceStartup() - 9;
    if (c.stamp == Reward) w.manager->lastTimeShowAdsReward = nineAgo;
    if (c.stamp == AppOpen) w.appOpen->lastTimeShowAppOpenAd = nineAgo;
    // This stamp comes from a real interstitial, shown and closed, while the other two are written
    // straight into their fields.
    if (c.stamp == FullVideo) {
      bool shown = false;
      w.manager->ShowAdsAndLoading(true, [&](bool s) { shown = s; }, {});
      ASSERT_TRUE(shown);
      w.app.RunUntil([&] { return !w.OnScreen(); }, 60);
      // Leaves time for the close to be handled after the ad has left the screen.
      w.app.RunFor(0.5);
    }
    // Also proves that an ad is loaded and allowed, so a row that doesn't show is held back by the
    // gap alone.
    EXPECT_TRUE(w.appOpen->AppOpen_IsAdAvailable(false)) << "the home path ignores the stamps";
    w.app.world().SendApplicationPause(true);
    w.app.world().SendApplicationPause(false);
    // The background and foreground notices arrive at a later frame, so nothing has happened yet
    // when the two calls return.
    w.app.RunFrames(2);
    EXPECT_EQ(w.appOpen->shownCount == 1, c.shows);
    EXPECT_TRUE(w.app.logs().Contains("App State is Background"));
    EXPECT_TRUE(w.app.logs().Contains("App State is Foreground"));
  }
}

TEST(AppOpenAds, NothingShowsWhileOneIsOnScreenAndHandlersRunOnTheMainThread) {
  AppOpenWorld w;
  // Leaves room for more than the single show of the cap test, so that the second call is refused
  // because an ad is on screen and not because of the cap.
  GameConstants::NTSAOD = 5;
  const auto main = std::this_thread::get_id();
  bool loadedOnMain = false;
  w.appOpen->AppOpen_LoadAds([&] { loadedOnMain = std::this_thread::get_id() == main; });
  w.app.RunFrames(4);
  EXPECT_TRUE(loadedOnMain);
  w.appOpen->AppOpen_ShowAdIfAvailable(false);
  ASSERT_TRUE(w.app.RunUntil([&] { return w.appOpen->isShowingAd; }, 10));
  w.appOpen->AppOpen_ShowAdIfAvailable(false);
  EXPECT_EQ(w.appOpen->shownCount, 1) << "not while one is on screen";
}

TEST(AppOpenAds, ALateLoadStaysReadyForTheForeground) {
  AppOpenWorld w;
  w.Load();
  w.app.RunFor(12);
  // The 12 seconds pass the gap, yet the loaded ad isn't shown by itself: it waits for the return
  // to the foreground.
  EXPECT_TRUE(w.appOpen->hasLoadedAd());
  w.app.world().SendApplicationPause(true);
  w.app.world().SendApplicationPause(false);
  w.app.RunFrames(2);
  EXPECT_EQ(w.appOpen->shownCount, 1);
}

}  // namespace
