// The way from a song cell into the game: the 1 s wait, the games-played ad
// gate, the percent on the loading overlay, the screen's orientation, and a
// scene that cannot be loaded.
#include <gtest/gtest.h>

#include "SongCellFixture.h"
#include "app/SceneLoading.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "save/PlayerDataPrefs.h"
#include "select/SongGameEntry.h"

using namespace select_test;

namespace {

class GameEntry : public SongCellWorld {
 protected:
  // Plays "song1" from the cell and gives the game time at which the scene
  // load began (the overlay's first percent), or -1.
  double PlayAndTimeTheLoad(int maxFrames = 200) {
    Show(built, true);
    const double start = GameTime();
    cell->Play();
    if (!app.RunUntil([&] { return Overlay().hasCustomText; }, maxFrames)) return -1;
    return GameTime() - start;
  }
  void ShowableInterstitial(bool closeEarly = false) {
    engine::LocalAdBehaviour interstitial;
    interstitial.closeEarly = closeEarly;
    interstitial.showFrames = 20;
    ads->Configure(engine::AdKind::Interstitial, interstitial);
  }
};

TEST_F(GameEntry, ANewPlayerLoadsTheGameOneSecondAfterTheStartWithoutAnAdRequest) {
  PlayerDataPrefs::SetPlayGameCount(1);
  StartAds();
  Open();
  const double waited = PlayAndTimeTheLoad();
  EXPECT_NEAR(waited, 1.0, scene_flow_test::kFrame);
  EXPECT_EQ(ads->interstitialLoads, interstitialLoadsAtStart) << "no request past the start's";
  ASSERT_TRUE(RunUntilActive("Game"));
}

TEST_F(GameEntry, FromTheSecondGameARefusedAdLoadsTheGameAtOnce) {
  GameConstants::TBTAVIDEO2 = 0;  // the entry's (not main) flow without a gap of its own
  PlayerDataPrefs::SetPlayGameCount(2);
  NoAds();  // the interstitial fails to load: the ad manager answers no
  StartAds();
  Open();
  EXPECT_NEAR(PlayAndTimeTheLoad(), 1.0, scene_flow_test::kFrame * 3);
  EXPECT_EQ(ads->interstitialLoads - interstitialLoadsAtStart, 1)
      << "the ad manager was asked first: it had none and requested one";
  ASSERT_TRUE(RunUntilActive("Game"));
}

TEST_F(GameEntry, AShownInterstitialLoadsTheGameWhenItCloses) {
  GameConstants::TBTAVIDEO2 = 0;  // the entry's (not main) flow without a gap of its own
  PlayerDataPrefs::SetPlayGameCount(5);
  ShowableInterstitial();
  StartAds();
  Open();
  Show(built, true);
  cell->Play();
  ASSERT_TRUE(app.RunUntil([] { return engine::Ads::Get().isShowingFullScreen(); }, 100));
  EXPECT_EQ(ads->interstitialLoads, interstitialLoadsAtStart) << "the ad loaded at start is shown";
  EXPECT_FALSE(Overlay().hasCustomText) << "nothing loads while the ad is up";
  ASSERT_TRUE(app.RunUntil([] { return !engine::Ads::Get().isShowingFullScreen(); }, 100));
  ASSERT_TRUE(app.RunUntil([&] { return Overlay().hasCustomText; }, 5)) << "the close starts the load";
  ASSERT_TRUE(RunUntilActive("Game"));
  EXPECT_EQ(ads->interstitialLoads - interstitialLoadsAtStart, 1) << "the next one is requested at the close";
}

TEST_F(GameEntry, TheOverlayShowsTheTruncatedPercentWhileTheSceneLoads) {
  EXPECT_EQ(SongGameEntry::ProgressText(0.9f), "90%");
  EXPECT_EQ(SongGameEntry::ProgressText(0.0f), "0%");
  EXPECT_EQ(SongGameEntry::ProgressText(0.456f), "45%");
  StartAds();
  Open();
  Show(built, true);
  cell->Play();
  ASSERT_TRUE(RunUntilActive("Game"));
  // An unheld load switches at the end of the frame it starts in, so the
  // count shows its start.
  EXPECT_EQ(Overlay().shownText(), "0%");
  EXPECT_TRUE(Overlay().isLoading()) << "the game scene ends the overlay";
}

TEST_F(GameEntry, OnlyTheLandscapeGameTurnsTheScreen) {
  StartAds();
  Open();
  scene_flow_test::RegisterFlowScene("GameLandscape");
  struct Case {
    const char* scene;
    engine::ScreenOrientation orientation;
  };
  for (const Case c : {Case{"GameLandscape", engine::ScreenOrientation::LandscapeLeft},
                       Case{"Game", engine::ScreenOrientation::Portrait}}) {
    SCOPED_TRACE(c.scene);
    Open();
    cell->StartCoroutine(SongGameEntry::LoadSceneWithProgress(c.scene));
    EXPECT_EQ(engine::Screen::orientation(), c.orientation);
    ASSERT_TRUE(RunUntilActive(c.scene));
  }
}

TEST_F(GameEntry, AnUnknownSceneEndsTheOverlayAndStaysOnTheList) {
  StartAds();
  Open();
  Overlay().StartLoading();
  cell->StartCoroutine(SongGameEntry::LoadSceneWithProgress("NoSuchGame"));
  EXPECT_TRUE(app.logs().Contains("SongGameEntry: can not load the game scene NoSuchGame"));
  EXPECT_FALSE(Overlay().isLoading());
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
  app.RunFor(1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "LevelSelect2");
}

}  // namespace
