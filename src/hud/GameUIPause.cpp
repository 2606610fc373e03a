// GameUI: the pause button and the pause panel's resume and exit buttons.
#include "ads/AdsManager.h"
#include "app/LevelController.h"
#include "engine/time/Time.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/InterstitialGate.h"
#include "hud/GameUI.h"
#include "hud/RunningGame.h"

// The state is tested before anything changes, because PauseGame may alter the very state the test
// reads. A null or already open panel leaves everything untouched.
void GameUI::OnPauseButtonClick(engine::GameObject* pausePanel) {
  GameController* game = RunningGame();
  if (!game || !pausePanel || pausePanel->activeSelf()) return;
  if (!CanOpenPausePanel(*game)) return;
  pausePanel->SetActive(true);
  openPausePanel_ = pausePanel;
  game->PauseGame();
  if (AdsManager* ads = AdsManager::ins.get()) ads->showBannerView(false);
  engine::Time::set_timeScale(0);
}

bool GameUI::CanOpenPausePanel(const GameController& game) const {
  const GameController::GameState state = game.gameState();
  return state == GameController::GameState::PLAYING || state == GameController::GameState::PAUSE_TUTORIAL;
}

// The time scale goes back first, since game-time waits such as the start countdown would stand
// still at 0.
void GameUI::OnPauseScreenPlayButtonClick(engine::GameObject* pausePanel) {
  engine::Time::set_timeScale(1);
  if (pausePanel) pausePanel->SetActive(false);
  openPausePanel_ = nullptr;
  // The gate may run the callback only after an ad closes, so it holds a Ref and skips the resume
  // if the controller is gone by then.
  engine::Ref<GameController> game(RunningGame());
  InterstitialGate::Then("Pause resume", [game] {
    if (game) game->ResumeGame();
  });
  if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(false);
}

void GameUI::OnPauseScreenExitButtonClick() {
  // The time scale is global and would otherwise stay 0 after this scene.
  engine::Time::set_timeScale(1);
  if (GameController* game = RunningGame()) game->GoToHome();
  if (LevelController* level = LevelController::ins.get()) level->ResetCustomSong();
  GameplayModifiers::ClearAll();
}
