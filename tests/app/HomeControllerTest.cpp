// The home screen: the launch count, the preloaded destination, the wait for
// the app-open ad under the loading overlay, the tutorial song, the version
// event and the play button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "PlayStateFixture.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "app/PlaceholderSceneController.h"
#include "app/scenes/HomeScene.h"
#include "cosmetics/SelectedCharacterResource.h"
#include "engine/platform/Platform.h"
#include "save/PlayerDataPrefs.h"

using namespace home_test;
using engine::AdKind;
using engine::LogLevel;

namespace {

constexpr double kAdWait = 5;  // GameConstants::TIMEWLAOA's default, in seconds

// Counts exact matches only, so a longer name that contains the text is not included.
int Count(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// The intro is skipped first so that it does not take the tap. The position is an offset from the
// screen's centre at 270, 480.
void TapPlay(Launch& launch) {
  launch.SkipIntro();
  launch.app.Tap({270 + HomeScene::kPlayPosition.x, 480 + HomeScene::kPlayPosition.y});
}

// The list order gives the indexes the tests use: opening is 0, second is 1 and tutorial-song is
// 2.
LevelController* MakePlayStateWithSongs() {
  using play_state_test::MakeSong;
  return play_state_test::MakePlayState(
      play_state_test::MakeCatalogue({MakeSong("opening", 0), MakeSong("second", 0), MakeSong("tutorial-song", 1)}));
}

TEST(HomeScreen, FirstLaunchCountsItselfWaitsForTheAppOpenAdAndPlayLeadsIntoTheGame) {
  Launch launch;
  // The ad's outcome is arranged before home is entered, because the request has already been made
  // by the time EnterHome returns.
  launch.AppOpenFails();
  const double start = launch.EnterHome();
  HomeController* home = launch.Home();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(PlayerDataPrefs::GetPlayGameCount(), 1);
  EXPECT_EQ(engine::PreferenceStore::Default().GetInt("number_time_play_game", 0), 1);
  EXPECT_EQ(home->destination(), "Game");
  EXPECT_EQ(launch.ads->loads[AdKind::AppOpen], 1);
  EXPECT_NE(engine::FindObjectOfType<SelectedCharacterResource>(), nullptr);
  EXPECT_TRUE(launch.OverlayUp());

  // The preload holds at 0.9 one frame after it was asked for; from then on
  // the screen waits TIMEWLAOA seconds for an ad that never comes.
  const double down = launch.RunUntilOverlayDown();
  ASSERT_GT(down, 0);
  // The lower bound shows that a failed ad does not shorten the wait. The three frames above it
  // leave room for the preload and the last check.
  EXPECT_GE(down - start, kAdWait);
  EXPECT_LE(down - start, kAdWait + 3 * kFrame);
  EXPECT_TRUE(launch.app.logs().Contains("Failed to load the ad. (reason: no fill)"));
  EXPECT_FALSE(PlayerDataPrefs::isFirstLaunchGame);
  EXPECT_EQ(launch.Active(), "Home") << "the destination waits for play";

  launch.app.RunFor(0.5);  // the overlay's fade
  TapPlay(launch);
  ASSERT_TRUE(launch.RunUntilActive("Game", 10));
  EXPECT_EQ(Count(scene_flow_test::OneShotNames(launch.app), "clickText"), 1);
  EXPECT_EQ(launch.ads->total(), 1) << "play count 1: the scene change asks for no interstitial";
}

TEST(HomeScreen, AnAppOpenAdThatFillsWhileTheOverlayIsUpEndsTheWaitAndIsOffered) {
  Launch launch;
  GameConstants::NTPGCSOADS = 1;  // so that the offer shows the ad and can be seen
  launch.AppOpenFillsAfter(2);
  const double start = launch.EnterHome();
  ASSERT_NE(launch.AppOpen(), nullptr);
  ASSERT_TRUE(launch.app.RunUntil([&] { return launch.AppOpen()->hasLoadedAd(); }, 200));
  const double filled = launch.Now();
  // The fill time is measured from home's entry, with a few frames of tolerance because the world
  // advances in whole frames.
  EXPECT_NEAR(filled - start, 2, 3 * kFrame);
  EXPECT_EQ(launch.AppOpen()->shownCount, 1) << "AppOpen_ShowAdIfAvailable(false) was asked and its rules allowed it";
  EXPECT_TRUE(engine::Ads::Get().isShowingFullScreen());

  const double down = launch.RunUntilOverlayDown();
  ASSERT_GT(down, 0);
  // The wait looks for the ad at intervals of up to one second, so a fill just after one check is
  // noticed only at the next.
  EXPECT_LE(down - filled, 1 + kFrame) << "the wait ends at its next check";
  EXPECT_LT(down - start, kAdWait);
}

TEST(HomeScreen, WithNoAdWaitTheOverlayEndsAtThePreloadAndALateAdIsNotShown) {
  Launch launch;
  GameConstants::TIMEWLAOA = 0;
  // The ad rules would allow the ad here, so its not being shown is due to the wait being over and
  // not to a refused offer.
  GameConstants::NTPGCSOADS = 1;
  launch.AppOpenFillsAfter(1);
  const double start = launch.EnterHome();
  const double down = launch.RunUntilOverlayDown();
  ASSERT_GT(down, 0);
  EXPECT_LE(down - start, 2 * kFrame);

  ASSERT_TRUE(launch.app.RunUntil([&] { return launch.AppOpen()->hasLoadedAd(); }, 100));
  // A few more frames give a late reaction to the load time to happen before its absence is
  // checked.
  launch.app.RunFrames(3);
  EXPECT_EQ(launch.AppOpen()->shownCount, 0);
  EXPECT_TRUE(launch.Home()->isAdWaitOver);
}

TEST(HomeScreen, AnAppOpenAdThatLoadsAfterHomeHasGoneDoesNothing) {
  Launch launch;
  GameConstants::TIMEWLAOA = 0;
  GameConstants::NTPGCSOADS = 1;
  launch.AppOpenFillsAfter(2);
  launch.EnterHome();
  ASSERT_GT(launch.RunUntilOverlayDown(), 0);
  launch.Home()->EnterGame();
  ASSERT_TRUE(launch.RunUntilActive("Game", 10));
  // The home controller has to be gone for this case to mean anything: the load result then
  // arrives with no home screen left to handle it.
  ASSERT_EQ(launch.Home(), nullptr);

  ASSERT_TRUE(launch.app.RunUntil([&] { return launch.AppOpen()->hasLoadedAd(); }, 200));
  launch.app.RunFrames(3);
  EXPECT_EQ(launch.AppOpen()->shownCount, 0);
  EXPECT_EQ(launch.Active(), "Game");
}

// Finding the song moves the selection to its index and leaves isFirstLaunchGame true. With an
// empty or unlisted id the selection stays put and the flag is cleared.
TEST(HomeScreen, TheTutorialSongIsSelectedInFreePlayOnlyWhenTheCurrentListHasIt) {
  struct Case {
    const char* tutosid;
    int selected;
    bool tutorial;
  };
  const Case cases[] = {
      {"", 1, false},
      {"tutorial-song", 2, true},
      {"not-in-the-list", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutosid);
    Launch launch;
    GameConstants::TUTOSID = c.tutosid;
    GameConstants::TIMEWLAOA = 0;
    LevelController* level = MakePlayStateWithSongs();
    // Index 1 is neither the first song nor the tutorial song, so a kept selection can be told
    // from a reset to 0 and from a switch to 2.
    level->currentSongId = 1;
    launch.EnterHome();
    EXPECT_EQ(level->currentSongId, c.selected);
    EXPECT_EQ(level->gameMode, GameMode::FreePlay);
    EXPECT_EQ(PlayerDataPrefs::isFirstLaunchGame, c.tutorial);
    EXPECT_EQ(launch.Home()->destination(), "Game") << "the first launch leads into the game either way";
  }
}

TEST(HomeScreen, EachLaunchCountsOnceAndTheVersionEventGoesOutOncePerBuildVersion) {
  char pattern[] = "/tmp/home-launches-XXXXXX";
  // mkdtemp writes the generated name over the X characters, so the pattern has to be a writable
  // array and not a pointer to a literal.
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  struct Run {
    const char* buildVersion;
    int count;
    const char* destination;
    int versionEvents;
  };
  // The event counts are running totals over the launches. The second launch has the same build
  // version and adds none, and the third has a new one and brings the total to 2. The launch count
  // rises every time, and only count 1 leads straight into the game.
  const Run runs[] = {
      {"1.0.0", 1, "Game", 1},
      {"1.0.0", 2, "ModeSelect2", 1},
      {"1.0.1", 3, "ModeSelect2", 2},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.count);
    // Every launch uses the same folder, so stored values carry over as they do between real
    // starts. The previous launch is destroyed at the end of its pass, before the next one opens
    // the folder.
    Launch launch(folder);
    engine::Platform::Get().appVersion = run.buildVersion;
    GameConstants::TIMEWLAOA = 0;
    launch.EnterHome();
    EXPECT_EQ(PlayerDataPrefs::GetPlayGameCount(), run.count);
    EXPECT_EQ(launch.Home()->destination(), run.destination);
    ASSERT_GT(launch.RunUntilOverlayDown(), 0);
    // The event's text carries the game version 4.0.0 even when the build version is 1.0.1, so
    // both events read the same and are told apart only by their number.
    EXPECT_EQ(Count(scene_flow_test::DesignEvents(), "Application:Version:4.0.0"), run.versionEvents);
  }
  std::filesystem::remove_all(folder);
}

TEST(HomeScreen, ReturningHomeInTheSameLaunchOnlyPreloadsModeSelect) {
  Launch launch;
  launch.AppOpenFails();
  launch.EnterHome();
  ASSERT_GT(launch.RunUntilOverlayDown(), 0);
  launch.Home()->EnterGame();
  ASSERT_TRUE(launch.RunUntilActive("Game", 10));
  launch.app.RunFor(0.5);
  // The total is noted before the return so that a request of any ad kind made on the way back
  // shows up as a difference.
  const int requests = launch.ads->total();

  // The Game scene is run by a placeholder controller in this setup, and the cast gives null if
  // some other controller is current.
  auto* placeholder = dynamic_cast<PlaceholderSceneController*>(SceneController::ins.get());
  ASSERT_NE(placeholder, nullptr);
  placeholder->GoHome();
  ASSERT_TRUE(launch.RunUntilActive("Home"));
  const double arrived = launch.Now();
  const double down = launch.RunUntilOverlayDown();
  ASSERT_GT(down, 0);
  // TIMEWLAOA still has its default of 5 seconds here, so an overlay that is gone within three
  // frames shows that the wait was skipped and not merely set to zero.
  EXPECT_LE(down - arrived, 3 * kFrame) << "no wait for an ad";
  EXPECT_EQ(PlayerDataPrefs::GetPlayGameCount(), 1);
  EXPECT_EQ(launch.ads->total(), requests) << "no ad request of any kind";
  EXPECT_EQ(launch.Home()->destination(), "ModeSelect2");

  launch.app.RunFor(0.5);
  TapPlay(launch);
  EXPECT_TRUE(launch.RunUntilActive("ModeSelect2", 10));
}

TEST(HomeScreen, PressingPlayTwiceChangesSceneOnceAndClicksTwice) {
  Launch launch;
  GameConstants::TIMEWLAOA = 0;
  launch.EnterHome();
  ASSERT_GT(launch.RunUntilOverlayDown(), 0);
  int switches = 0;
  // The listener is added once home is up, so home's own load is not counted and the expected
  // total is 1.
  engine::Subscription listener = engine::SceneManager::AddSceneLoaded([&](engine::Scene&) { ++switches; });
  launch.Home()->EnterGame();
  launch.Home()->EnterGame();
  ASSERT_TRUE(launch.RunUntilActive("Game", 10));
  // The extra half second lets a second scene change, if the second press had started one, finish
  // and be counted.
  launch.app.RunFor(0.5);
  listener.reset();
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(Count(scene_flow_test::OneShotNames(launch.app), "clickText"), 2);
}

TEST(HomeScreen, ADestinationTheEngineDoesNotKnowEndsTheWaitAndPlayFallsBackToModeSelect) {
  Launch launch;
  launch.AppOpenFails();
  LevelController* level = MakePlayStateWithSongs();
  // The mode is set before home is entered because the destination is worked out from it on
  // arrival.
  level->gameMode = GameMode::EventMode;  // its generic game scene "GameEventMode" is not registered
  const double start = launch.EnterHome();
  EXPECT_EQ(launch.Home()->destination(), "GameEventMode");
  const double down = launch.RunUntilOverlayDown();
  ASSERT_GT(down, 0) << "the overlay does not stay up for ever";
  // A failed preload must not add to the time the overlay stays up: the limit is the same as for a
  // normal launch without an ad.
  EXPECT_LE(down - start, kAdWait + 3 * kFrame);
  EXPECT_EQ(launch.app.logs().Count(LogLevel::Error, "HomeController: could not preload 'GameEventMode'"), 1);

  launch.app.RunFor(0.5);
  launch.Home()->EnterGame();
  // The press still has to lead somewhere when nothing was preloaded, so ModeSelect2 is loaded in
  // place of the unknown scene.
  EXPECT_TRUE(launch.RunUntilActive("ModeSelect2", 100));
}

}  // namespace
