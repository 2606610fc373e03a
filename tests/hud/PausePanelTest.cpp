// The pause panel in the real game scene: which states the pause button
// acts in, time standing still while the panel is open, resuming through
// the interstitial gate and the start countdown, leaving for the mode's
// target and replaying the song after its held load.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../gameplay/MusicFixture.h"
#include "PauseFixture.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/GameplayModifiers.h"
#include "media/AudioManager2.h"

namespace {

using hud_test::PausedGame;
using State = GameController::GameState;

struct PressCase {
  const char* name;
  std::function<void(PausedGame&)> before;  // from a playing game
  bool opens;
  State after;
};

TEST(PausePanel, ThePauseButtonActsOnlyWhilePlayingOrInTheTutorialsPause) {
  const PressCase cases[] = {
      {"playing", [](PausedGame&) {}, true, State::PAUSE},
      {"tutorial pause", [](PausedGame& g) { g.game->PauseTutorial(); }, true, State::PAUSE_TUTORIAL},
      {"start countdown",
       [](PausedGame& g) {
         g.game->PauseGame();
         g.game->ResumeGame();
       },
       false, State::PREPARING},
      {"game over", [](PausedGame& g) { g.game->SetGameState(State::GAME_OVER); }, false, State::GAME_OVER},
      {"pre-game-over", [](PausedGame& g) { g.game->SetGameState(State::PRE_GAME_OVER); }, false,
       State::PRE_GAME_OVER},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    PausedGame g;
    AdsManager* ads = g.AddAds(false);
    ASSERT_TRUE(g.Start());
    ASSERT_TRUE(g.RunToMusicTime(1));
    c.before(g);
    ads->isShowBanner = false;
    const float musicTime = g.musicTime();
    g.Press("PauseButton");
    EXPECT_EQ(g.PanelOpen(), c.opens);
    EXPECT_EQ(g.game->gameState(), c.after);
    EXPECT_EQ(ads->isShowBanner, c.opens) << "the banner shows with the panel";
    EXPECT_FLOAT_EQ(PausedGame::timeScale(), c.opens ? 0.0f : 1.0f);
    if (!c.opens) continue;
    g.app.RunFor(2);
    EXPECT_FLOAT_EQ(g.musicTime(), musicTime) << "the music stands still";
    // A press while the panel is open does nothing.
    ads->isShowBanner = false;
    g.Press("PauseButton");
    EXPECT_TRUE(g.PanelOpen());
    EXPECT_EQ(g.game->gameState(), c.after);
    EXPECT_FALSE(ads->isShowBanner);
  }
}

TEST(PausePanel, TheTutorialsPauseOutlastsTheResume) {
  PausedGame g;
  ASSERT_TRUE(g.Start());
  ASSERT_TRUE(g.RunToMusicTime(1));
  g.game->PauseTutorial();
  g.Press("PauseButton");
  g.Press("PausePanel/Resume");
  EXPECT_FALSE(g.PanelOpen());
  EXPECT_FLOAT_EQ(PausedGame::timeScale(), 1.0f);
  g.app.RunFor(4);
  EXPECT_EQ(g.game->gameState(), State::PAUSE_TUTORIAL) << "the tutorial resumes the game itself";
}

struct ResumeCase {
  const char* name;
  bool adFills;
};

TEST(PausePanel, ResumeGoesThroughTheInterstitialThenTheThreeSecondCountdownBackToPlaying) {
  for (const ResumeCase c : {ResumeCase{"no interstitial", false}, ResumeCase{"an interstitial", true}}) {
    SCOPED_TRACE(c.name);
    PausedGame g;
    AdsManager* ads = g.AddAds(c.adFills);
    ASSERT_TRUE(g.Start());
    ASSERT_TRUE(g.RunToMusicTime(2));
    g.Press("PauseButton");
    const float stopped = g.musicTime();
    g.Press("PausePanel/Resume");
    EXPECT_FLOAT_EQ(PausedGame::timeScale(), 1.0f);
    EXPECT_FALSE(g.PanelOpen());
    EXPECT_FALSE(ads->isShowBanner);
    if (c.adFills) {
      ASSERT_TRUE(g.app.RunUntil([] { return engine::Ads::Get().isShowingFullScreen(); }, 30));
      EXPECT_EQ(g.game->gameState(), State::PAUSE) << "not while the ad is on screen";
    }
    ASSERT_TRUE(g.app.RunUntil([&] { return !ads->isRequesting(); }, 60));
    g.app.RunFrame();
    EXPECT_EQ(g.game->gameState(), State::PREPARING);
    g.app.RunFor(2.8);
    EXPECT_EQ(g.game->gameState(), State::PREPARING);
    EXPECT_FLOAT_EQ(g.musicTime(), stopped);
    ASSERT_TRUE(g.app.RunUntil([&] { return g.game->isPlaying(); }, 30));
    g.app.RunFrames(2);
    EXPECT_GT(g.musicTime(), stopped);
    EXPECT_EQ(g.StateChanges("PAUSE -> PREPARING"), 1) << "resumed once";
  }
}

TEST(PausePanel, TheAppComingBackLeavesThePlayersPauseToThePanel) {
  PausedGame g;
  ASSERT_TRUE(g.Start());
  ASSERT_TRUE(g.RunToMusicTime(1));
  g.Press("PauseButton");
  g.app.backend().QueuePause(true);
  g.app.RunFrame();
  g.app.backend().QueuePause(false);
  g.app.RunFrame();
  EXPECT_EQ(g.game->gameState(), State::PAUSE);
  EXPECT_TRUE(g.PanelOpen());
  EXPECT_FLOAT_EQ(PausedGame::timeScale(), 0.0f);
  g.Press("PausePanel/Resume");
  ASSERT_TRUE(g.app.RunUntil([&] { return g.game->isPlaying(); }, 300));
  EXPECT_EQ(g.StateChanges("PAUSE -> PREPARING"), 1);
}

struct LeaveCase {
  const char* name;
  GameMode mode;
  const char* target;
};

TEST(PausePanel, ExitLeavesForTheModesTargetWithTheCustomSongAndModifiersCleared) {
  for (const LeaveCase& c : {LeaveCase{"free play", GameMode::FreePlay, "LevelSelect2"},
                             LeaveCase{"story", GameMode::StoryMode, "ModeSelect2"}}) {
    SCOPED_TRACE(c.name);
    PausedGame g(c.mode);
    ASSERT_TRUE(g.Start());
    ASSERT_TRUE(g.RunToMusicTime(1));
    g.level->isBotPlay = true;
    g.level->isCustomSong = true;
    g.level->startTimeCustom = 5;
    g.level->endTimeCustom = 9;
    GameplayModifiers::isSpeedUp = true;
    GameplayModifiers::isGhostTap = true;
    g.Press("PauseButton");
    g.Press("PausePanel/Exit");
    EXPECT_FLOAT_EQ(PausedGame::timeScale(), 1.0f);
    EXPECT_FALSE(g.level->isBotPlay);
    EXPECT_FALSE(g.level->isCustomSong);
    EXPECT_EQ(g.level->startTimeCustom, 0);
    EXPECT_EQ(g.level->endTimeCustom, 0);
    EXPECT_FALSE(GameplayModifiers::isSpeedUp);
    EXPECT_FALSE(GameplayModifiers::isGhostTap);
    EXPECT_TRUE(g.RunUntilScene(c.target));
  }
}

struct ReplayCase {
  const char* name;
  GameMode mode;
  const char* song;
  int week;  // as the week selection leaves it
  const char* replayed;
};

TEST(PausePanel, ReplayStopsTheMusicHoldsOneLoadAndReplaysASecondLater) {
  const ReplayCase cases[] = {
      {"free play: the song again", GameMode::FreePlay, "song1", 1, "song1"},
      {"story: the week's first song", GameMode::StoryMode, "song3", 1, "song2"},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    PausedGame g(c.mode, c.song);
    g.level->currentWeek = c.week;
    ASSERT_TRUE(g.Start());
    ASSERT_TRUE(g.RunToMusicTime(1));
    AudioManager2* audio = AudioManager2::Instance();
    audio->PlayBGMusic(gameplay_test::SilentClip(30), false);
    ASSERT_TRUE(audio->bgmSource->isPlaying());
    g.level->currentScore = 500;
    g.level->numRevival = 1;
    GameplayModifiers::isHealthBoost = true;
    g.Press("PauseButton");
    g.Press("PausePanel/Replay");
    EXPECT_FLOAT_EQ(PausedGame::timeScale(), 1.0f);
    EXPECT_FALSE(audio->bgmSource->isPlaying());
    EXPECT_FALSE(GameplayModifiers::isHealthBoost);
    int loads = 0;
    const int listener = engine::SceneManager::AddSceneLoaded([&](engine::Scene&) { ++loads; });
    g.Press("PausePanel/Replay");
    g.app.RunFor(0.95);
    EXPECT_EQ(g.game->gameState(), State::PAUSE) << "the replay waits 1 s, its load held";
    g.app.RunFor(0.1);
    EXPECT_EQ(g.game->gameState(), State::PRE_GAME_OVER);
    EXPECT_EQ(g.StateChanges("PAUSE -> PRE_GAME_OVER"), 1) << "one replay for two presses";
    EXPECT_EQ(g.level->currentScore, 0);
    EXPECT_EQ(g.level->numRevival, 0);
    ASSERT_TRUE(g.level->GetCurrentSong());
    EXPECT_EQ(g.level->GetCurrentSong()->id, c.replayed);
    const engine::Ref<GameController> old(g.game);
    ASSERT_TRUE(g.app.RunUntil([&] { return !old; }, 600)) << "the held load activates";
    g.app.RunFor(1);
    EXPECT_EQ(PausedGame::scene(), "Game");
    EXPECT_EQ(loads, 1);
    engine::SceneManager::RemoveSceneLoaded(listener);
  }
}

}  // namespace
