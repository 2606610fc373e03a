/*
 * Puts the play state into the character-test mode on entry, then has the list fill itself, and
 * takes the play state out of event mode on the way back.
 */
#include "select/SelectCharacterController.h"

#include <string>

#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "modes/charactertest/ListCharacterController.h"

void SelectCharacterController::Start() {
  SceneController::Start();
  if (LevelController* level = LevelController::ins.get()) level->SetGameMode(GameMode::CharacterTest);
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  if (ListCharacterController* list = ListCharacterController::ins.get()) list->LoadListCharacter();
}

void SelectCharacterController::OnBackButtonClick() {
  // Without a play state there is nothing to reset, but mode select still loads.
  if (LevelController* level = LevelController::ins.get()) level->QuitEventMode();
  LoadScene(std::string(SCENE_MODE_SELECT));
}
