#include "modes/freeplay/FreePlayController.h"

#include <string>

#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "engine/core/CloneMap.h"
#include "select/ListSongController.h"

void FreePlayController::Start() {
  SceneController::Start();
  if (LevelController* level = LevelController::ins.get()) {
    level->eventId.clear();
    level->SetGameMode(gameMode);
  }
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
}

void FreePlayController::OnBackButtonClick() { LoadScene(std::string(SCENE_MODE_SELECT)); }

void FreePlayController::RemapReferences(const engine::CloneMap& map) {
  SceneController::RemapReferences(map);
  map.Remap(listSongController);
}
