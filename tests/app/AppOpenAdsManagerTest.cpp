// The app-open ad over the local ads provider: a load and its callback, and
// the rules that decide whether the stored ad is shown.
#include <gtest/gtest.h>

#include <cstdint>

#include "ads/AppOpenAdsManager.h"
#include "app/GameConstants.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/WallClock.h"
#include "save/PlayerDataPrefs.h"

using engine::AdKind;

namespace {

// Runs the app-open ad manager against the local ads provider, with loading, showing and closing
// spread over engine frames and the wall clock faked. Each test builds a world, sets the play
// count or the cap where it matters, loads an ad through the manager and asks for it to be shown.
// The outcome is read from the screen, from the manager's count and flags, and from the log. Ages
// are in seconds, the unit the clock is advanced by.
constexpr int64_t kHour = 3600;

// Members are built before the constructor body runs, so the headless engine is up when the body
// asks for the ads service and the manager. The destructor's body runs before the members go, so
// the clock is real again before the engine is torn down.
class AppOpenAds {
 public:
  AppOpenAds() {
    engine::WallClock::Fake({2026, 3, 7, 9, 0, 0});
    engine::Ads::Get();
    ads = engine::Ads::Local();
    manager = AppOpenAdsManager::Instance();
  }
  ~AppOpenAds() { engine::WallClock::Unfake(); }

  // Loads an ad and runs until the provider has answered.
  void Load() {
    // Only a filled load raises the counter. The callback captures this, so the world has to
    // outlive a pending load.
    manager->AppOpen_LoadAds([this] { ++callbacks; });
    app.RunFrames(4);
  }
  bool OnScreen() { return engine::Ads::Get().isShowingFullScreen(); }

  engine::testing::HeadlessEngine app;
  engine::LocalAdsProvider* ads = nullptr;
  AppOpenAdsManager* manager = nullptr;
  int callbacks = 0;
};

TEST(AppOpenAdsManager, AFilledLoadIsStoredAndCalledBackOnceAFailedOneIsOnlyLogged) {
  {
    AppOpenAds world;
    world.Load();
    EXPECT_EQ(world.callbacks, 1);
    EXPECT_TRUE(world.manager->hasLoadedAd());
    EXPECT_TRUE(world.app.logs().Contains("Load app open ad at 03/07/2026 09:00"));
    // Ten more frames would expose a callback that runs again for the same load.
    world.app.RunFrames(10);
    EXPECT_EQ(world.callbacks, 1);
  }
  {
    AppOpenAds world;
    engine::LocalAdBehaviour failing;
    failing.failToLoad = true;
    failing.loadError = "network down";
    world.ads->Configure(AdKind::AppOpen, failing);
    world.Load();
    EXPECT_EQ(world.callbacks, 0);
    EXPECT_FALSE(world.manager->hasLoadedAd());
    EXPECT_TRUE(world.app.logs().Contains("Failed to load the ad. (reason: network down)"));
  }
}

TEST(AppOpenAdsManager, TheStoredAdIsShownOnlyWhenEveryRuleAllowsIt) {
  struct Case {
    const char* what;
    int playCount;
    int threshold;  // NTPGCSOADS
    int cap;        // NTSAOD
    bool loaded;
    int64_t ageSeconds;
    bool shown;
  };
  // Rows sit on both sides of each limit. A play count of 4 against a threshold of 5 is refused
  // and 5 is accepted; an age of 14340 seconds is accepted and 14400 refused, so exactly four
  // hours is already too old.
  const Case cases[] = {
      {"play count below the threshold", 4, 5, 1, true, 0, false},
      {"play count at the threshold", 5, 5, 1, true, 0, true},
      {"nothing loaded", 5, 5, 1, false, 0, false},
      {"ad a minute short of four hours old", 9, 5, 1, true, 4 * kHour - 60, true},
      {"ad four hours old", 9, 5, 1, true, 4 * kHour, false},
      {"no app-open ad allowed this launch", 9, 5, 0, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each row, so the shown count starts from zero and no ad is left over from
    // the row before.
    AppOpenAds world;
    PlayerDataPrefs::SetPlayGameCount(c.playCount);
    // Set after the world is built, because a new world resets the constants.
    GameConstants::NTPGCSOADS = c.threshold;
    GameConstants::NTSAOD = c.cap;
    if (c.loaded) world.Load();
    // The clock moves only after the load, which makes the ad's age equal to the row's value.
    engine::WallClock::Advance(c.ageSeconds);
    world.manager->AppOpen_ShowAdIfAvailable(false);
    EXPECT_EQ(world.OnScreen(), c.shown);
    EXPECT_EQ(world.manager->shownCount, c.shown ? 1 : 0);
  }
}

TEST(AppOpenAdsManager, NoSecondAdWhileOneShowsAndNoMoreThanTheCapPerLaunch) {
  AppOpenAds world;
  PlayerDataPrefs::SetPlayGameCount(5);
  GameConstants::NTSAOD = 2;
  world.Load();
  world.manager->AppOpen_ShowAdIfAvailable(false);
  world.app.RunFrame();
  ASSERT_TRUE(world.manager->isShowingAd);
  world.manager->AppOpen_ShowAdIfAvailable(false);
  EXPECT_EQ(world.manager->shownCount, 1) << "one is on screen";

  ASSERT_TRUE(world.app.RunUntil([&] { return !world.manager->isShowingAd; }, 30));
  EXPECT_FALSE(world.manager->hasLoadedAd()) << "a closed ad leaves the slot empty";
  world.manager->AppOpen_ShowAdIfAvailable(false);
  EXPECT_EQ(world.manager->shownCount, 1) << "nothing to show";

  world.Load();
  world.manager->AppOpen_ShowAdIfAvailable(false);
  EXPECT_EQ(world.manager->shownCount, 2);
  ASSERT_TRUE(world.app.RunUntil([&] { return !world.OnScreen(); }, 30));
  world.app.RunFrames(2);
  // With a fresh ad stored and the screen empty, the cap of two is the one rule left that can
  // refuse the next call.
  world.Load();
  world.manager->AppOpen_ShowAdIfAvailable(false);
  EXPECT_EQ(world.manager->shownCount, 2) << "the cap of this launch is reached";
  EXPECT_FALSE(world.OnScreen());
}

TEST(AppOpenAdsManager, AnAdThatFailsToAppearStillCountsTowardsTheCap) {
  AppOpenAds world;
  PlayerDataPrefs::SetPlayGameCount(5);
  engine::LocalAdBehaviour failing;
  failing.failToShow = true;
  world.ads->Configure(AdKind::AppOpen, failing);
  // The load itself succeeds, as only the showing is set to fail.
  world.Load();
  world.manager->AppOpen_ShowAdIfAvailable(false);
  world.app.RunFrames(2);
  EXPECT_EQ(world.manager->shownCount, 1);
  EXPECT_FALSE(world.manager->isShowingAd);
  EXPECT_TRUE(world.app.logs().Contains("Failed to present the ad (reason: the ad could not be shown)"));
  // The test has not called Load again, so this ad comes from the manager's own reload after the
  // failure.
  EXPECT_TRUE(world.app.RunUntil([&] { return world.manager->hasLoadedAd(); }, 10)) << "the next one loads";

  // The provider can show ads again from here, so a count that stays at 1 is due to the cap and
  // not to another failure.
  world.ads->Configure(AdKind::AppOpen, {});
  world.Load();
  world.manager->AppOpen_ShowAdIfAvailable(false);
  EXPECT_EQ(world.manager->shownCount, 1) << "the default cap of one is used up";
}

}  // namespace
