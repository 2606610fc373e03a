#include "gameplay/GameController.h"

#include "app/GameConstants.h"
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
