// The pause panel in the real game scene: which states the pause button
// acts in, time standing still while the panel is open, resuming through
// the interstitial gate and the start countdown, leaving for the mode's
// target, replaying the song after its held load, and the settings screen
// opened over the panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../gameplay/MusicFixture.h"
#include "PauseFixture.h"
#include "app/GameConstants.h"
#include "engine/core/ObjectPath.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameplayModifiers.h"
#include "media/AudioManager2.h"
#include "save/SettingController.h"

namespace {

using hud_test::PausedGame;
using State = GameController::GameState;

// One state to press the pause button in, whether the panel opens there, and the state the game is
// in afterwards.
struct PressCase {
  const char* name;
  std::function<void(PausedGame&)> before;  // from a playing game
  bool opens;
  State after;
};

// A press in play moves the game to PAUSE. In the tutorial's pause the panel opens too, but the
// state stays PAUSE_TUTORIAL. In the other states the press changes neither the state nor the time
// scale.
TEST(PausePanel, ThePauseButtonActsOnlyWhilePlayingOrInTheTutorialsPause) {
  const PressCase cases[] = {
      {"playing", [](PausedGame&) {}, true, State::PAUSE},
      {"tutorial pause", [](PausedGame& g) { g.game->PauseTutorial(); }, true, State::PAUSE_TUTORIAL},
      {"start countdown",
       [](PausedGame& g) {
         // Resuming a paused game is what starts the countdown, so the pair leaves the game in
         // PREPARING.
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
    // A new game for each row, so no state, panel or time scale carries over from the one before.
    PausedGame g;
    AdsManager* ads = g.AddAds(false);
    ASSERT_TRUE(g.Start());
    ASSERT_TRUE(g.RunToMusicTime(1));
    c.before(g);
    // Cleared after the row's own set-up, so a banner seen below was asked for by the press and
    // not by an earlier pause.
    ads->isShowBanner = false;
    const float musicTime = g.musicTime();
    g.Press("PauseButton");
    EXPECT_EQ(g.PanelOpen(), c.opens);
    EXPECT_EQ(g.game->gameState(), c.after);
    EXPECT_EQ(ads->isShowBanner, c.opens) << "the banner shows with the panel";
    EXPECT_FLOAT_EQ(PausedGame::timeScale(), c.opens ? 0.0f : 1.0f);
    // The remaining checks are about an open panel, which the refused rows don't have.
    if (!c.opens) continue;
    // Frames keep running for two seconds at time scale 0, and the music must not move in any of
    // them.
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

// Resume closes the panel and lets time run again, but starts no countdown, because the state was
// never PAUSE. Four seconds are longer than the three-second countdown, so one started by mistake
// would have changed the state by the time it is checked.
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

// With adFills the test's ads deliver an interstitial; without it the request ends with nothing to
// show.
struct ResumeCase {
  const char* name;
  bool adFills;
};

// Pressing Resume closes the panel, hides the banner and restores the time scale at once, while
// the state waits for the interstitial request to end. Then come PREPARING, the countdown and
// PLAYING, with the music standing still until play begins.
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
      // The ad takes some frames to appear. Until it is gone the game has to stay in PAUSE, or the
      // countdown would run down behind it.
      ASSERT_TRUE(g.app.RunUntil([] { return engine::Ads::Get().isShowingFullScreen(); }, 30));
      EXPECT_EQ(g.game->gameState(), State::PAUSE) << "not while the ad is on screen";
    }
    // Waits for the request to finish, with or without an ad. The extra frame lets the resume that
    // follows it reach the game.
    ASSERT_TRUE(g.app.RunUntil([&] { return !ads->isRequesting(); }, 60));
    g.app.RunFrame();
    EXPECT_EQ(g.game->gameState(), State::PREPARING);
    // Just short of the three seconds: the countdown is still on and the music is where the pause
    // left it.
    g.app.RunFor(2.8);
    EXPECT_EQ(g.game->gameState(), State::PREPARING);
    EXPECT_FLOAT_EQ(g.musicTime(), stopped);
    ASSERT_TRUE(g.app.RunUntil([&] { return g.game->isPlaying(); }, 30));
    // The music time needs a few frames of play before it can be seen to have moved on.
    g.app.RunFrames(2);
    EXPECT_GT(g.musicTime(), stopped);
    EXPECT_EQ(g.StateChanges("PAUSE -> PREPARING"), 1) << "resumed once";
  }
}

// The system's pause and return arrive on top of a pause the player chose. The return must not
// resume the game; only the panel's button does, and the single state change at the end shows that
// no second resume was started.
TEST(PausePanel, TheAppComingBackLeavesThePlayersPauseToThePanel) {
  PausedGame g;
  ASSERT_TRUE(g.Start());
  ASSERT_TRUE(g.RunToMusicTime(1));
  g.Press("PauseButton");
  // Queued events are delivered by the next frame, so each needs a frame of its own.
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

// Settings opens the settings screen over the panel, and every touch over
// it lands on the screen. A tap-area change there moves the paused game's
// notes at once and its tap area with the time that the resume starts
// (0.5 s, inside the countdown), so a waiting note keeps its distance to
// the line. Close gives the panel back; Resume goes on through the countdown.
TEST(PausePanel, SettingsOpenOverThePanelAndATapAreaChangeMovesTheLineWithTheWaitingNotes) {
  PausedGame g;
  g.AddAds(false);
  // Set before the start, so the line begins at a known position and a press on Plus goes from 1
  // to 2.
  SettingController::set_TapAreaPositionSetting(1);
  ASSERT_TRUE(g.Start());
  ASSERT_TRUE(g.RunToMusicTime(1));
  // A note due one second after the current music time, so it is still on its way to the line when
  // the game is paused.
  BoxBase* note = g.game->CreateBox(g.musicTime() + 1, 0, 1.6f, true, 1, 0, true, "", 60);
  // Taps go to the middle of the element on screen, so the event system decides what receives
  // them. Press would call the button directly and miss anything lying over it.
  const auto centre = [&](const std::string& path) {
    return engine::RectTransformUtility::ScreenRect(g.Find(path)->rectTransform()).center();
  };
  const auto tap = [&](const std::string& path) { g.app.Tap(centre(path)); };
  // Measured in world positions, so it stays the same only if the note and the line move by the
  // same distance.
  const auto gap = [&] { return note->transform()->position().y - g.game->tTapArea->position().y; };

  tap("PauseButton");
  ASSERT_TRUE(g.PanelOpen());
  engine::GameObject* settings = g.Find("SettingsPanel");
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->activeSelf());
  tap("PausePanel/Settings");
  ASSERT_TRUE(settings->activeInHierarchy());
  // Checks the centre of each button underneath. The hit must be the settings screen or something
  // inside it, or a touch there could resume or leave the game behind the open settings.
  for (const char* under : {"PausePanel/Resume", "PausePanel/Replay", "PausePanel/Exit", "PausePanel/Settings",
                            "PauseButton"}) {
    SCOPED_TRACE(under);
    const engine::RaycastResult hit = g.app.world().Service<engine::EventSystem>().Raycast(centre(under));
    ASSERT_TRUE(hit.isValid());
    EXPECT_TRUE(hit.gameObject->transform()->IsChildOf(settings->transform()))
        << "taken by " << engine::ObjectPath(*hit.gameObject);
  }

  // Both are read before the change. The notes move at once but the line only after the resume, so
  // the gap is off in between and is compared again once the line has arrived.
  const float before = gap();
  const float lineBefore = g.game->tTapArea->localPosition().y;
  tap("SettingsPanel/TapArea/Plus");
  EXPECT_EQ(SettingController::TapAreaPositionSetting(), 2);
  tap("SettingsPanel/Close");
  EXPECT_FALSE(settings->activeSelf());
  EXPECT_TRUE(g.PanelOpen()) << "back to the pause panel";
  EXPECT_EQ(g.game->gameState(), State::PAUSE);

  tap("PausePanel/Resume");
  // Longer than the line's 0.5 s move and shorter than the countdown, so the line has arrived
  // while the game is still in PREPARING.
  g.app.RunFor(0.6);
  EXPECT_EQ(g.game->gameState(), State::PREPARING) << "still in the countdown";
  EXPECT_NEAR(g.game->tTapArea->localPosition().y - lineBefore,
              GameConstants::LINEPOSYHI - GameConstants::LINEPOSY, 1e-3);
  EXPECT_NEAR(gap(), before, 1e-3) << "the waiting note moved with the line";
  ASSERT_TRUE(g.app.RunUntil([&] { return g.game->isPlaying(); }, 300));
  EXPECT_EQ(g.StateChanges("PAUSE -> PREPARING"), 1);
}

struct LeaveCase {
  const char* name;
  GameMode mode;
  const char* target;
};

// Free play goes back to the song selection and story to the mode selection. The custom range and
// the modifiers are set first, since a value left over would alter the next song played.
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
    // These are static and outlive the scene, so leaving has to reset them explicitly.
    GameplayModifiers::isSpeedUp = true;
    GameplayModifiers::isGhostTap = true;
    g.Press("PauseButton");
    g.Press("PausePanel/Exit");
    // The time scale is global too. Left at 0, it would freeze the scene that loads next.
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

// The mode and song the game starts with, and the id of the song expected after the replay.
struct ReplayCase {
  const char* name;
  GameMode mode;
  const char* song;
  int week;  // as the week selection leaves it
  const char* replayed;
};

// The first press acts in two steps. At once it restores the time scale, stops the music and
// clears the modifiers; a second later it resets score and revivals, picks the song and lets the
// load that it held go on. Free play repeats song1, while story mode goes from song3 back to
// song2, the first of week 1.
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
    // Something has to be playing for the stop to be visible; the assertion after it makes sure
    // that it is.
    audio->PlayBGMusic(gameplay_test::SilentClip(30), false);
    ASSERT_TRUE(audio->bgmSource->isPlaying());
    // Values other than the defaults, so the zeros expected after the replay prove a reset.
    g.level->currentScore = 500;
    g.level->numRevival = 1;
    GameplayModifiers::isHealthBoost = true;
    g.Press("PauseButton");
    g.Press("PausePanel/Replay");
    EXPECT_FLOAT_EQ(PausedGame::timeScale(), 1.0f);
    EXPECT_FALSE(audio->bgmSource->isPlaying());
    EXPECT_FALSE(GameplayModifiers::isHealthBoost);
    int loads = 0;
    engine::Subscription listener = engine::SceneManager::AddSceneLoaded([&](engine::Scene&) { ++loads; });
    // A second press inside the one-second wait. It must start neither another replay nor another
    // load.
    g.Press("PausePanel/Replay");
    // The two runs straddle the delay: at 0.95 s the game is still in PAUSE, at 1.05 s the replay
    // has begun.
    g.app.RunFor(0.95);
    EXPECT_EQ(g.game->gameState(), State::PAUSE) << "the replay waits 1 s, its load held";
    g.app.RunFor(0.1);
    EXPECT_EQ(g.game->gameState(), State::PRE_GAME_OVER);
    EXPECT_EQ(g.StateChanges("PAUSE -> PRE_GAME_OVER"), 1) << "one replay for two presses";
    EXPECT_EQ(g.level->currentScore, 0);
    EXPECT_EQ(g.level->numRevival, 0);
    ASSERT_TRUE(g.level->GetCurrentSong());
    EXPECT_EQ(g.level->GetCurrentSong()->id, c.replayed);
    // The reference turns empty when the old scene's controller is destroyed, which marks the
    // moment the new scene takes over. Comparing scene names wouldn't show it, as both are "Game".
    const engine::Ref<GameController> old(g.game);
    ASSERT_TRUE(g.app.RunUntil([&] { return !old; }, 600)) << "the held load activates";
    // Leaves time for a second load to show up in the count, which must stay at 1.
    g.app.RunFor(1);
    EXPECT_EQ(PausedGame::scene(), "Game");
    EXPECT_EQ(loads, 1);
    // The callback writes to the local counter, so it is detached while that still exists.
    listener.reset();
  }
}

}  // namespace
