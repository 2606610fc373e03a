#include "gameplay/GameController.h"

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "engine/scene/SceneManager.h"
#include "media/AudioManager2.h"
#include "save/SettingController.h"

bool GameController::IsHasNoteDownToUp() { return false; }

void GameController::LoadConfig() {
  tapAreaPositionY = IsHasNoteDownToUp() ? GameConstants::LINEPOSY : SettingController::TapAreaPosition();
}

void GameController::UpdateTapAreaPosition(float /*duration*/) {
  // The tap area itself arrives with the gameplay core.
}

void GameController::UpdateBoxPosition(float /*distance*/) {
  // The note-box container arrives with the gameplay core.
}

void GameController::ReloadScene() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
}
