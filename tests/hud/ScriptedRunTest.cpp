// The executable's scripted lose and revive runs (tests/scripts/game-lose.txt
// and game-revive.txt, CTest game_script_lose and game_script_revive) played
// in process on the real scenes, with what the run report cannot show: the
// frozen pause and its countdown back, the wrong tap's slow-motion replay
// before the game-over screen, the revive offer's flag, the way to the
// result scene and its reveal, and what a free revive gives back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "achievements/ActivityProbe.h"
#include "ScriptedRunFixture.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/GameRecordActivity.h"
#include "app/SceneController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/MusicController.h"
#include "hud/DataTransaction.h"
#include "hud/HealthBar.h"
#include "hud/KovraGameResult.h"
#include "hud/PreGameOverController.h"
#include "save/PlayerDataPrefs.h"

namespace {

using hud_test::ScriptedRunFixture;
using State = GameController::GameState;

constexpr double kFrame = ScriptedRunFixture::kFrame;
// A moment measured in frames may land one frame either side.
constexpr double kOneFrame = 1.5 * kFrame;

int Count(engine::testing::HeadlessEngine& app, const std::string& clip, float volume = -1) {
  int count = 0;
  for (const auto& shot : app.oneShots()) count += shot.clipName == clip && (volume < 0 || shot.volume == volume);
  return count;
}

float MusicTime(GameController* game) { return game->musicController->GetCurrentTimePlay(); }

// The pause: time stands still while the panel is open, and resume takes
// the start countdown back to play.
struct PauseWatch {
  int openFrames = 0;
  int unfrozenFrames = 0;     // open with a time scale other than 0
  float musicAtOpen = -1;
  float musicDrift = 0;       // the most the music moved while open
  int closedAt = -1;          // the first frame with the panel closed again
  double countdownSeconds = -1;

  void Observe(int frame, GameController* game) {
    if (!game) return;
    if (ScriptedRunFixture::Shown("GameUI/PausePanel")) {
      ++openFrames;
      if (engine::Time::timeScale() != 0) ++unfrozenFrames;
      if (musicAtOpen < 0) musicAtOpen = MusicTime(game);
      musicDrift = std::max(musicDrift, std::abs(MusicTime(game) - musicAtOpen));
    } else if (openFrames > 0 && closedAt < 0) {
      closedAt = frame;
    } else if (closedAt >= 0 && countdownSeconds < 0 && game->gameState() == State::PLAYING) {
      countdownSeconds = (frame - closedAt) * kFrame;
    }
  }
};

// The fatal wrong tap's replay, from the death (GAME_OVER, the music paused)
// to the game-over screen, which its callback shows.
struct ReplayWatch {
  int slowFrames = 0;
  int normalFrames = 0;
  bool started = false;
  bool screenShown = false;
  int missSoundsBefore = 0;
  int missSounds = 0;
  float musicAtDeath = -1;

  void Observe(engine::testing::HeadlessEngine& app, GameController* game) {
    if (!game || screenShown) return;
    if (game->gameState() == State::GAME_OVER && !started) {
      started = true;
      musicAtDeath = MusicTime(game);
      missSoundsBefore = Count(app, PreGameOverController::kMissSound, PreGameOverController::kMissSoundVolume);
    }
    if (!started) return;
    if (ScriptedRunFixture::Shown("GameUI/GameOver")) {
      screenShown = true;
      missSounds = Count(app, PreGameOverController::kMissSound, PreGameOverController::kMissSoundVolume) -
                   missSoundsBefore;
      return;
    }
    if (engine::Time::timeScale() == 0.5f) {
      ++slowFrames;
    } else if (slowFrames > 0) {
      ++normalFrames;
    }
  }
};

// The result panel's reveal: the frames at which its text grew.
struct RevealWatch {
  std::vector<int> lineFrames;
  std::string last;

  void Observe(int frame) {
    if (!ScriptedRunFixture::OnScene(SceneController::SCENE_GAME_RESULT)) return;
    auto* panel = engine::FindObjectOfType<KovraGameResult>();
    if (!panel || !panel->txtResult) return;
    const std::string& text = panel->txtResult->text;
    if (!text.empty() && text != last) lineFrames.push_back(frame);
    last = text;
  }
};

TEST(ScriptedRun, LoseFreezesThePauseReplaysTheWrongTapAndSkipsTheOfferToTheResult) {
  ScriptedRunFixture run("game-lose");
  int records = 0;
  ActivityProbe::Listen([&records](const std::shared_ptr<GameActivityBase>& activity) {
    records += dynamic_cast<GameRecordActivity*>(activity.get()) != nullptr;
  });
  PauseWatch pause;
  ReplayWatch replay;
  RevealWatch reveal;
  bool flagBeforeOffer = true, flagWithOffer = false, offerShown = false;
  bool resultSeen = false, lostOnArrival = false, modifiersClearedOnArrival = false;
  const std::string revealSound(KovraGameResult::kRevealSound);
  int revealSoundsBefore = -1;  // the buttons that led here play it too
  int frame = 0;
  ASSERT_TRUE(run.Run([&] {
    GameController* game = ScriptedRunFixture::Game();
    pause.Observe(frame, game);
    const bool screenWasShown = replay.screenShown;
    replay.Observe(run.app, game);
    // A modifier chosen by the time the game-over screen shows goes with the
    // game that ends.
    if (replay.screenShown && !screenWasShown) GameplayModifiers::isSpeedUp = true;
    if (ScriptedRunFixture::Shown("GameUI/ReplayScreen")) {
      offerShown = true;
      flagWithOffer = PlayerDataPrefs::replayScreenShown;
    } else if (!offerShown) {
      flagBeforeOffer = flagBeforeOffer && !PlayerDataPrefs::replayScreenShown;
    }
    if (!resultSeen && ScriptedRunFixture::OnScene(SceneController::SCENE_GAME_RESULT)) {
      resultSeen = true;
      lostOnArrival = DataTransaction::Instance()->gameResult == ChallengeResult::LOSE;
      modifiersClearedOnArrival = !GameplayModifiers::isSpeedUp;
      revealSoundsBefore = Count(run.app, revealSound);
    }
    reveal.Observe(frame);
    ++frame;
  }));

  // The pause: about 2 s open, frozen, then the 3 s countdown.
  EXPECT_GT(pause.openFrames * kFrame, 2.0);
  EXPECT_EQ(pause.unfrozenFrames, 0);
  EXPECT_FLOAT_EQ(pause.musicDrift, 0);
  EXPECT_NEAR(pause.countdownSeconds, 3.0, kOneFrame);

  // The wrong tap's replay: 3.4 s at half speed, 1 s at normal speed, the
  // miss sound twice, and only then (its callback) the game-over screen.
  ASSERT_TRUE(replay.screenShown);
  EXPECT_NEAR(replay.slowFrames * kFrame, 3.4, kOneFrame);
  EXPECT_NEAR(replay.normalFrames * kFrame, 1.0, kOneFrame);
  EXPECT_EQ(replay.missSounds, 2);

  // The free offer of a first run sets its flag as it opens.
  EXPECT_TRUE(offerShown);
  EXPECT_TRUE(flagBeforeOffer);
  EXPECT_TRUE(flagWithOffer);

  // Skip ends the game: a loss, its modifiers cleared.
  ASSERT_TRUE(resultSeen);
  EXPECT_TRUE(lostOnArrival);
  EXPECT_TRUE(modifiersClearedOnArrival);

  // The result scene: one record, three lines a second apart, each with its
  // sound.
  EXPECT_EQ(records, 1);
  ASSERT_EQ(reveal.lineFrames.size(), 3u);
  for (size_t i = 1; i < reveal.lineFrames.size(); ++i)
    EXPECT_NEAR((reveal.lineFrames[i] - reveal.lineFrames[i - 1]) * kFrame, 1.0, kOneFrame) << "line " << i;
  EXPECT_EQ(Count(run.app, revealSound) - revealSoundsBefore, 3);

  for (const char* picture : {"pause.png", "game-over.png", "revive.png", "result.png"})
    EXPECT_TRUE(run.PictureWritten(picture)) << picture;
}

TEST(ScriptedRun, ReviveTakesTheMusicBackTwoSecondsRefillsTheBarAndWinsTheSongsCoins) {
  ScriptedRunFixture run("game-revive");
  const int coinsBefore = PlayerDataPrefs::GetCoin();
  ReplayWatch replay;
  bool offerShown = false, revived = false;
  float musicAtRevival = -1, healthAtRevival = -1, maxHealth = -1;
  int revivesAtRevival = -1, revivesAtResult = -1;
  ASSERT_TRUE(run.Run([&] {
    GameController* game = ScriptedRunFixture::Game();
    replay.Observe(run.app, game);
    if (ScriptedRunFixture::Shown("GameUI/ReplayScreen")) offerShown = true;
    if (offerShown && !revived && game && game->gameState() == State::PLAYING) {
      revived = true;
      musicAtRevival = MusicTime(game);
      healthAtRevival = game->healthBar->currentHealth;
      maxHealth = game->healthBar->MAX_HEALTH;
      revivesAtRevival = run.level->numRevival;
    }
    if (ScriptedRunFixture::OnScene(SceneController::SCENE_GAME_RESULT)) revivesAtResult = run.level->numRevival;
  }));

  ASSERT_TRUE(revived);
  EXPECT_EQ(revivesAtRevival, 1);
  EXPECT_EQ(revivesAtResult, 1);
  // Play goes on 2 s before the death, with half the bar after a death at
  // most 5 s in, else the whole bar.
  EXPECT_NEAR(musicAtRevival, replay.musicAtDeath - 2.0f, 2 * kFrame);
  EXPECT_FLOAT_EQ(healthAtRevival, replay.musicAtDeath <= 5.0f ? maxHealth / 2 : maxHealth);
  EXPECT_EQ(DataTransaction::Instance()->gameResult, ChallengeResult::WIN);
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), coinsBefore + 20);
  for (const char* picture : {"revived.png", "result-win.png"}) EXPECT_TRUE(run.PictureWritten(picture)) << picture;
}

}  // namespace
