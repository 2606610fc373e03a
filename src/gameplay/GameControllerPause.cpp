// GameController: pause, the pre-game-over sequence, the lose animations,
// game over, revival, slow motion and leaving for the home or selection
// scene.
#include <algorithm>
#include <string>

#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/services/Haptics.h"
#include "engine/time/Time.h"
#include "gameplay/EndingSequence.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayerHealth2.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/InterstitialGate.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"
#include "hud/PreGameOverController.h"
#include "hud/TutorialDialogTemplates.h"
#include "media/AudioManager2.h"
#include "online/AnalyticsHub.h"
#include "util/DelayUtil.h"

namespace {

constexpr float kSlowMotionScale = 0.5f;
constexpr float kRevivalContinueDelay = 0.5f;
constexpr float kHomeDelay = 1;
constexpr float kLeaveDelay = 0.6f;
// The failure pulse: one long strong vibration.
constexpr int kFailurePulseMs = 400;

void StopBackgroundMusic() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

std::string ProgressionId() {
  LevelController* level = LevelController::ins.get();
  if (!level) return ToString(GameMode::FreePlay) + "_song_index_0";
  return ToString(level->gameMode) + "_song_index_" + std::to_string(level->currentSongId);
}

}  // namespace

// --- pause -------------------------------------------------------------------

void GameController::PauseGame() {
  if (gameState_ != GameState::PAUSE_TUTORIAL) {
    SetGameState(GameState::PAUSE);
    // The start that was due (its countdown, or the lead-in before the
    // music) waits for the resume, which goes on from where it stood.
    StopPendingStart();
  }
  if (musicController) musicController->PauseMusic();
}

void GameController::ResumeGame() {
  if (gameState_ == GameState::PAUSE_TUTORIAL) return;
  SetGameState(GameState::PREPARING);
  if (isStarted) {
    // A start paused in its countdown begins again as it would have; a game
    // in play (or in its lead-in) counts 3 s down and goes on.
    StartCountdown(startPhase_ != StartPhase::Countdown);
  } else {
    startGame(1);
  }
  if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(false);
}

void GameController::PauseTutorial() {
  if (gameState_ != GameState::PLAYING) return;
  SetGameState(GameState::PAUSE_TUTORIAL);
  if (musicController) musicController->PauseMusic();
}

void GameController::ResumeTutorial() {
  if (gameState_ != GameState::PAUSE_TUTORIAL) return;
  SetGameState(GameState::PLAYING);
  if (musicController) musicController->PlayMusic();
}

// --- losing --------------------------------------------------------------------

void GameController::PreGameOver() {
  LevelController* level = LevelController::ins.get();
  // The first song of a story cannot be lost: it plays on with empty health.
  if (level && level->IsStoryMode() && level->currentSongId == 0) return;
  if (gameState_ == GameState::GAME_OVER) return;
  SetGameState(GameState::GAME_OVER);
  if (musicController) musicController->PauseMusic();
  LogProgressionFail();
  engine::Haptics::Vibrate(kFailurePulseMs, 1.0f);
  if (!PreGameOverController::Instance) {
    PlayLoseSequence();
    return;
  }
  engine::Ref<GameController> self(this);
  StartCoroutine(DelayUtil::WaitAndInvoke(engine::Time::deltaTime(), [self] {
    if (self) self->StartPreGameOverSequence();
  }));
}

void GameController::StartPreGameOverSequence() {
  PreGameOverController* screen = PreGameOverController::Instance.get();
  if (!screen) {
    PlayLoseSequence();
    return;
  }
  engine::Ref<GameController> self(this);
  screen->PreGameOver([self] {
    if (self) self->PlayLoseSequence();
  });
}

void GameController::PlayLoseSequence() {
  if (healthBar) healthBar->UpdateBar();
  if (!mapData ||
      !EndingSequence::Prepare(*this, TutorialDialogTemplates::kLosePath, mapData->listLoseAnimation)) {
    FinishLoseSequence();
    return;
  }
  animationRoutine = StartCoroutine(PlayLoseAnimations());
}

engine::Routine GameController::PlayLoseAnimations() {
  engine::Ref<GameController> self(this);
  return EndingSequence::Play(self, [self] {
    if (self) self->FinishLoseSequence();
  });
}

void GameController::FinishLoseSequence() {
  StopBackgroundMusic();
  isStartAllowed = true;
  if (isTutorialEnding) {
    LoadScene(std::string(SCENE_HOME));
    return;
  }
  ShowGameOver();
}

void GameController::ShowGameOver() {
  SetGameState(GameState::GAME_OVER);
  FocusCharacter(nullptr);
  RestLaneTargets();
  if (gameUI) {
    gameUI->ShowGameOverScreen(mapData ? mapData->animCustomGameOver.get() : nullptr);
  } else {
    CheckAndShowRevivalPopup();
  }
  InterstitialGate::ShowBanner();
}

void GameController::CheckAndShowRevivalPopup() {
  const int used = LevelController::ins ? LevelController::ins->numRevival : 0;
  if (used < GameConstants::NUMREVIVAL && gameUI) {
    RestLaneTargets();
    gameUI->ShowReplayScreen();
    return;
  }
  gameOver();
}

void GameController::gameOver() {
  if (LevelController* level = LevelController::ins.get()) level->AddScore(score);
  GameplayModifiers::ClearAll();
  GoToResultScreen(ChallengeResult::LOSE);
}

void GameController::LogProgressionFail() {
  AnalyticsHub::Instance().GameProgress().FailProgression(ProgressionId(), score);
}

void GameController::LogProgressionComplete() {
  AnalyticsHub::Instance().GameProgress().CompleteProgression(ProgressionId(), score);
}

// --- revival -------------------------------------------------------------------

void GameController::Revival(bool halfHealth) {
  if (LevelController* level = LevelController::ins.get()) ++level->numRevival;
  if (healthBar) healthBar->SetPlayerHealth(halfHealth ? healthBar->MAX_HEALTH * 0.5f : healthBar->MAX_HEALTH);
  if (PlayerHealth2* integerHealth = PlayerHealth2::ins.get()) integerHealth->RecoverFull();
  // Never further back than the start of the music: dying in its first
  // seconds would otherwise seek before it, and the notes would go back
  // further than the music did.
  const float musicTime = musicController ? musicController->GetCurrentTimePlay() : 0.0f;
  const float rewind = std::clamp(musicTime, 0.0f, GameConstants::TIMEMRBAR);
  if (musicController) musicController->SetTimePlayMusic(musicTime - rewind);
  engine::Ref<GameController> self(this);
  StartCoroutine(DelayUtil::WaitAndInvoke(kRevivalContinueDelay, [self, rewind] {
    if (self) self->ContinueAfterRevival(rewind);
  }));
}

void GameController::ContinueAfterRevival(float rewind) {
  // The restart below lets the notes travel `timeMoving` before the music
  // plays, so they go back by that much more than the music did.
  const float back = rewind + timeMoving;
  timeMoved -= back;
  if (boxsContainer) {
    engine::Transform* container = boxsContainer->transform();
    const float against = isNoteDownToUp ? -1.0f : 1.0f;
    container->set_localPosition(container->localPosition() + engine::Vec3{0, against * boxSpeed * back, 0});
  }
  const float musicTime = musicController ? musicController->GetCurrentTimePlay() : 0.0f;
  undyingUntil = musicTime + GameConstants::TIMEUDAR;
  startGame(0);
}

// --- slow motion ---------------------------------------------------------------

void GameController::StartSlowMotion() { engine::Time::set_timeScale(kSlowMotionScale); }

void GameController::FinishSlowMotion() { engine::Time::set_timeScale(1); }

void GameController::SetSlowMotionInTime(int seconds) {
  slowMotionTime = static_cast<float>(seconds);
  StartSlowMotion();
  engine::Ref<GameController> self(this);
  StartCoroutine(DelayUtil::WaitAndInvoke(slowMotionTime, [self] {
    if (self) self->StopSlowMotion();
  }));
}

void GameController::StopSlowMotion() { FinishSlowMotion(); }

// --- leaving -------------------------------------------------------------------

void GameController::GoToHome() {
  StopBackgroundMusic();
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  InterstitialGate::ShowBanner();
  StartCoroutine(GoToHomeCor());
}

engine::Routine GameController::GoToHomeCor() {
  engine::Ref<GameController> self(this);
  co_await engine::WaitForSeconds(kHomeDelay);
  if (!self) co_return;
  LevelController* level = LevelController::ins.get();
  std::string target(level && level->IsStoryMode() ? SCENE_MODE_SELECT : SCENE_LEVEL_SELECT);
  if (level && !level->eventId.empty()) {
    // The event id comes with event data: only a scene this build knows is
    // loaded, anything else would fail and leave the overlay up.
    if (engine::SceneRegistry::Has(level->eventId)) {
      target = level->eventId;
    } else {
      engine::Log::Error("GameController: event scene '" + level->eventId + "' is unknown; going to " + target);
    }
  }
  InterstitialGate::Then("GoToHome", [self, target] {
    if (self) self->ChangeScene(target);
  });
}

engine::Routine GameController::LeaveWithAds() {
  engine::Ref<GameController> self(this);
  // Callers start the held load first; one that did not would leave the
  // overlay up for ever, so the load starts here when it has not.
  StartLoadNextLevel();
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  co_await engine::WaitForSeconds(kLeaveDelay);
  if (!self) co_return;
  StopBackgroundMusic();
  InterstitialGate::Then("LeaveWithAds", [self] {
    if (self) self->AllowSceneActivation();
  });
}
