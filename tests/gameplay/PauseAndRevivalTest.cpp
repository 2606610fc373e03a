// Pausing, losing and reviving a game in the real game scene: the tutorial
// pause, the 3 s resume, the app going to the background, the pre-game-over
// guards and its analytics event, the revive check and game over, the
// revival's rewind (never before the music's start), slow motion, the
// tutorial's lose dialog and the ways home.
#include <gtest/gtest.h>

#include <string>

#include "EndingFixture.h"
#include "app/GameConstants.h"
#include "engine/core/Template.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Time.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/PlayerHealth2.h"
#include "engine/core/GameObject.h"
#include "hud/DataTransaction.h"
#include "hud/GameOverController.h"
#include "hud/HealthBar.h"
#include "hud/PreGameOverController.h"
#include "save/PlayerDataPrefs.h"

namespace {

using gameplay_test::EndingGame;
using State = GameController::GameState;
using engine::ProgressionStatus;

// PauseGame must leave the tutorial's pause alone, and ResumeGame must not start a countdown from
// it. Only ResumeTutorial leads back to PLAYING, and it does so in the same call, with no frame
// run in between.
TEST(Pause, TutorialPauseKeepsItsStateAndResumeThenDoesNothing) {
  EndingGame g;
  ASSERT_TRUE(g.Start());
  ASSERT_TRUE(g.RunToMusicTime(1));
  g.game->PauseTutorial();
  g.game->PauseGame();
  EXPECT_EQ(g.game->gameState(), State::PAUSE_TUTORIAL);
  const float stopped = g.musicTime();
  g.game->ResumeGame();
  // Four seconds outlast the 3 s countdown, so one wrongly started by ResumeGame would have
  // changed the state by now.
  g.app.RunFor(4);
  EXPECT_EQ(g.game->gameState(), State::PAUSE_TUTORIAL);
  EXPECT_FLOAT_EQ(g.musicTime(), stopped) << "the music stays paused";
  g.game->ResumeTutorial();
  EXPECT_EQ(g.game->gameState(), State::PLAYING);
}

TEST(Pause, ResumeWaitsThreeSecondsAndRestartsTheMusicAtOnce) {
  EndingGame g;
  ASSERT_TRUE(g.Start());
  ASSERT_TRUE(g.RunToMusicTime(2));
  g.game->PauseGame();
  const float stopped = g.musicTime();
  g.game->ResumeGame();
  EXPECT_EQ(g.game->gameState(), State::PREPARING);
  // 2.9 s stops just short of the 3 s wait: the state must still be PREPARING and the music must
  // not have moved.
  g.app.RunFor(2.9);
  EXPECT_EQ(g.game->gameState(), State::PREPARING);
  EXPECT_FLOAT_EQ(g.musicTime(), stopped);
  ASSERT_TRUE(g.app.RunUntil([&] { return g.game->isPlaying(); }, 30));
  // Two frames of play are enough for the music clock to pass its stopped value. A restart that
  // first waited out the notes' travel time would still stand at `stopped`.
  g.app.RunFrames(2);
  EXPECT_GT(g.musicTime(), stopped) << "no travel time before the music goes on";
}

// The second pause comes 1 s into the countdown. The 4 s after it cover both the 2 s left and a
// whole new countdown, so a countdown that survived the pause would show up as PLAYING.
TEST(Pause, APauseDuringTheCountdownStaysPaused) {
  EndingGame g;
  ASSERT_TRUE(g.Start());
  ASSERT_TRUE(g.RunToMusicTime(2));
  g.game->PauseGame();
  g.game->ResumeGame();
  g.app.RunFor(1);
  g.game->PauseGame();
  g.app.RunFor(4);
  EXPECT_EQ(g.game->gameState(), State::PAUSE);
}

TEST(Pause, TheAppGoingToTheBackgroundPausesAPlayingGame) {
  EndingGame g;
  ASSERT_TRUE(g.Start());
  ASSERT_TRUE(g.RunToMusicTime(1));
  // The backend only queues the change; the frame run after it delivers it, so each queued change
  // needs its own frame before the state is checked.
  g.app.backend().QueuePause(true);
  g.app.RunFrame();
  EXPECT_EQ(g.game->gameState(), State::PAUSE);
  g.app.backend().QueuePause(false);
  g.app.RunFrame();
  EXPECT_EQ(g.game->gameState(), State::PREPARING) << "coming back runs the resume countdown";
}

TEST(PreGameOver, TheFirstStorySongCannotBeLost) {
  EndingGame g(GameMode::StoryMode, "tutorial");
  ASSERT_TRUE(g.Start());
  // The guard under test depends on song id 0, so the id is asserted first; with another id the
  // checks below would test an ordinary loss.
  ASSERT_EQ(g.level->currentSongId, 0);
  g.game->PreGameOver();
  g.app.RunFrames(5);
  EXPECT_EQ(g.game->gameState(), State::PLAYING);
  EXPECT_TRUE(g.analytics->Of(ProgressionStatus::Fail).empty());
}

TEST(PreGameOver, SendsOneFailEventWithTheScoreAndIgnoresASecondCall) {
  EndingGame g;
  ASSERT_TRUE(g.Start());
  g.AddPanels();
  // Song id and score are set before the loss because the event carries both: id 12 in free play
  // gives the name "FreePlay_song_index_12", and the score 345 becomes its value.
  g.level->currentSongId = 12;
  g.game->score = 345;
  g.game->PreGameOver();
  // Called again within the same frame, so the guard has to hold at once and not only after the
  // loss sequence has run.
  g.game->PreGameOver();
  g.app.RunFor(gameplay_test::kLossReplaySeconds);
  EXPECT_EQ(g.game->gameState(), State::GAME_OVER);
  const auto fails = g.analytics->Of(ProgressionStatus::Fail);
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_EQ(fails[0].name, "FreePlay_song_index_12");
  EXPECT_EQ(fails[0].value, 345);
  EXPECT_TRUE(g.gameOverPanel->activeSelf());
}

TEST(PreGameOver, ThePreGameOverScreenRunsFirstAndHandsOnToTheLoseSequence) {
  EndingGame g;
  ASSERT_TRUE(g.Start());
  g.AddPanels();
  auto* screen = engine::GameObject::New("PreGameOver")->AddComponent<PreGameOverController>();
  // The instance is set as soon as the component is added, with no frame run, so the PreGameOver
  // call below already finds the screen.
  ASSERT_EQ(PreGameOverController::Instance.get(), screen);
  g.game->PreGameOver();
  // The panel is checked three times: in the same frame as the loss, three frames later while the
  // replay still runs, and after the replay's whole length, when it must be showing.
  EXPECT_FALSE(g.gameOverPanel->activeSelf()) << "the screen comes a frame later";
  g.app.RunFrames(3);
  EXPECT_FALSE(g.gameOverPanel->activeSelf()) << "after the replay";
  g.app.RunFor(gameplay_test::kLossReplaySeconds);
  EXPECT_TRUE(g.gameOverPanel->activeSelf());
}

TEST(GameOver, TheNextButtonOffersARevivalUntilBothAreUsedThenTheLossGoesToTheResult) {
  EndingGame g;
  ASSERT_TRUE(g.Start());
  g.AddPanels();
  // Two revivals are allowed per game: with 1 used the button opens the revive panel, with 2 used
  // it ends the game as a loss.
  g.level->numRevival = 1;
  g.game->PreGameOver();
  g.app.RunFrame();
  g.nextButton->onClick.Invoke();
  EXPECT_TRUE(g.replayPanel->activeSelf()) << "one revival left";
  EXPECT_EQ(g.game->gameState(), State::GAME_OVER);

  // Hidden by hand so that the check after the second click proves that click did not open it
  // again.
  g.replayPanel->SetActive(false);
  g.level->numRevival = 2;
  g.game->score = 77;
  // Switched on only so that its clearing by the final loss can be seen.
  GameplayModifiers::isSpeedUp = true;
  g.nextButton->onClick.Invoke();
  EXPECT_FALSE(g.replayPanel->activeSelf());
  EXPECT_FALSE(GameplayModifiers::isSpeedUp) << "modifiers cleared";
  EXPECT_EQ(PlayerDataPrefs::GetHighScore(GameMode::FreePlay, "song1"), 77) << "the score is booked";
  EXPECT_EQ(DataTransaction::Instance()->gameResult, ChallengeResult::LOSE);
  EXPECT_TRUE(g.RunUntilScene("GameResult"));
}

TEST(GameOver, WithoutARevivePanelTheLossGoesOnAsDeclined) {
  EndingGame g;
  ASSERT_TRUE(g.Start());
  // Both references are emptied before the loss, so the next button has no revive panel to open
  // although no revival has been used.
  g.game->gameUI->gReplayScreen = {};
  g.game->gameUI->gReplayAutoScreen = {};
  g.game->PreGameOver();
  // AddPanels is not called here, so this is the scene's own game-over panel and its controller's
  // click handler is called directly.
  engine::GameObject* panel = g.game->gameUI->gGameOver.get();
  ASSERT_TRUE(g.app.RunUntil([&] { return panel->activeSelf(); }, 600)) << "the game-over screen comes first";
  panel->GetComponent<GameOverController>()->OnClickNextBtn();
  EXPECT_EQ(DataTransaction::Instance()->gameResult, ChallengeResult::LOSE);
  EXPECT_TRUE(g.RunUntilScene("GameResult"));
}

// Revival at `at` s of music: half health, the music back by min(2, at),
// and after 0.5 s the notes back by as far plus their travel time.
void CheckRevival(float at) {
  // Both start times run through the same checks, so the trace tells which of them failed.
  SCOPED_TRACE(at);
  EndingGame g;
  ASSERT_TRUE(g.Start());
  g.AddPanels();
  ASSERT_TRUE(g.RunToMusicTime(at));
  g.game->PreGameOver();
  g.app.RunFor(gameplay_test::kLossReplaySeconds);
  // The baselines are read after the loss sequence and not derived from `at`, so time passing
  // during the sequence cannot upset the differences checked below.
  const float music = g.musicTime();
  const float moved = g.game->timeMoved;
  const float containerY = g.game->boxsContainer->transform()->localPosition().y;
  // The rewind is capped by the music already played. With a 2 s limit, music at 8 s goes back 2 s
  // to 6 s, while music at 0.6 s goes back 0.6 s to 0 and never below.
  const float rewind = std::min(music, GameConstants::TIMEMRBAR);

  g.game->Revival(true);
  EXPECT_EQ(g.level->numRevival, 1);
  EXPECT_FLOAT_EQ(g.game->healthBar->currentHealth, g.game->healthBar->MAX_HEALTH * 0.5f);
  EXPECT_NEAR(g.musicTime(), music - rewind, 1e-3);
  EXPECT_GE(g.musicTime(), 0.0f);

  // The notes move back only after a 0.5 s delay; the extra frame makes sure that step has run
  // before it is measured.
  g.app.RunFor(0.5);
  g.app.RunFrame();
  // The notes go back further than the music, by their travel time, so that they approach again. A
  // 2 s rewind lowers timeMoved by 2 + timeMoving and raises the container by boxSpeed times that
  // sum.
  const float back = rewind + g.game->timeMoving;
  EXPECT_NEAR(g.game->timeMoved, moved - back, 1e-4);
  EXPECT_NEAR(g.game->boxsContainer->transform()->localPosition().y - containerY, g.game->boxSpeed * back, 1e-3);
  // The protection after a revival ends at a point in music time, counted from the rewound
  // position.
  EXPECT_NEAR(g.game->undyingUntil, g.musicTime() + GameConstants::TIMEUDAR, 1e-3);
  EXPECT_TRUE(g.app.RunUntil([&] { return g.game->isPlaying(); }, 400)) << "the countdown returns to play";
}

TEST(Revival, RewindsTheMusicAndTheNotesTogether) {
  CheckRevival(8);
  CheckRevival(0.6f);  // less music than the rewind: back to its start only
}

TEST(Revival, FullHealthWhenNotHalfAndTheIntegerHealthRecoversFully) {
  EndingGame g;
  ASSERT_TRUE(g.Start());
  g.AddPanels();
  auto* integerHealth = engine::GameObject::New("IntegerHealth")->AddComponent<PlayerHealth2>();
  // One frame lets the component finish its set-up before its health is lowered.
  g.app.RunFrame();
  // Both health displays are put below full first, or the recovery would have nothing to change.
  integerHealth->currentHealth = 3;
  g.game->healthBar->SetPlayerHealth(1);
  g.game->Revival(false);
  EXPECT_FLOAT_EQ(g.game->healthBar->currentHealth, g.game->healthBar->MAX_HEALTH);
  EXPECT_EQ(integerHealth->currentHealth, integerHealth->maxHealth);
}

// At half speed, 2 s of scaled time last 2 / 0.5 = 4 s of real time. The checks at 3.9 s and 4.1 s
// enclose that end.
TEST(SlowMotion, EndsAfterTwiceItsSecondsOfRealTime) {
  engine::testing::HeadlessEngine app;
  auto* game = engine::GameObject::New("Game")->AddComponent<GameController>();
  app.RunFrame();
  game->SetSlowMotionInTime(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  app.RunFor(3.9);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  app.RunFor(0.2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(TutorialLoss, AppendsTheLoseDialogAndEndsAtHome) {
  for (const bool withTemplate : {true, false}) {
    SCOPED_TRACE(withTemplate);
    EndingGame g;
    // Removed before Start, so this round has no dialog to append: the loss must log the missing
    // template and still end at home.
    if (!withTemplate) engine::Template::Unregister("maps/TutorialLoseDialogCanvas");
    ASSERT_TRUE(g.Start());
    g.AddPanels();
    // This flag makes the loss a tutorial loss; the loss sequence clears it again.
    PlayerDataPrefs::isFirstLaunchGame = true;
    g.game->PreGameOver();
    g.app.RunFor(gameplay_test::kLossReplaySeconds);
    EXPECT_FALSE(PlayerDataPrefs::isFirstLaunchGame);
    EXPECT_TRUE(g.game->isTutorialEnding);
    const auto& lose = g.game->mapData->listLoseAnimation;
    if (withTemplate) {
      ASSERT_EQ(lose.size(), 1u);
      EXPECT_TRUE(lose[0]->name().starts_with("TutorialLoseDialogCanvas"));
    } else {
      EXPECT_TRUE(lose.empty());
      EXPECT_TRUE(g.app.logs().Contains("Tutorial dialog 'maps/TutorialLoseDialogCanvas' is missing"));
    }
    // A Ref and not the raw pointer, because the panel can be destroyed when the scene changes
    // while the loop below still asks for it.
    engine::Ref<engine::GameObject> panel(g.gameOverPanel);
    bool gameOverShown = false;
    EXPECT_TRUE(g.app.RunUntil([&] {
      // Remembers whether the panel was active in any checked frame; a look at the end alone would
      // miss a short appearance.
      gameOverShown = gameOverShown || (panel && panel->activeSelf());
      return EndingGame::scene() == "Home";
    }));
    EXPECT_FALSE(gameOverShown);
    EXPECT_TRUE(DataTransaction::Instance()->matchRecorder->SongId().empty()) << "nothing handed over";
  }
}

// `scene` is the scene expected after GoToHome, and `error` tells whether the unknown event scene
// must be logged.
struct HomeCase {
  const char* name;
  GameMode mode;
  const char* songId;
  const char* eventId;
  const char* scene;
  bool error;
};

TEST(GoToHome, LoadsTheModesTargetOrAKnownEventScene) {
  // A known event id wins over the mode's own target. An unknown one is logged and falls back to
  // that target, here LevelSelect2 for free play.
  const HomeCase cases[] = {
      {"free play", GameMode::FreePlay, "song1", "", "LevelSelect2", false},
      {"story", GameMode::StoryMode, "song1", "", "ModeSelect2", false},
      {"event song", GameMode::FreePlay, "song1", "Leaderboard", "Leaderboard", false},
      {"unknown event scene", GameMode::FreePlay, "song1", "../no-such-event", "LevelSelect2", true},
  };
  for (const HomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EndingGame g(c.mode, c.songId);
    ASSERT_TRUE(g.Start());
    g.level->eventId = c.eventId;
    g.game->GoToHome();
    EXPECT_TRUE(g.RunUntilScene(c.scene));
    // Compared with the flag, so the message must also be absent in the cases with a known event
    // or none.
    EXPECT_EQ(g.app.logs().Contains("event scene '../no-such-event' is unknown"), c.error);
    EXPECT_TRUE(g.app.logs().Contains("GoToHome: no AdsManager")) << "goes on without an ads manager";
  }
}

}  // namespace
