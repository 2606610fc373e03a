#include "app/LevelController.h"

void LevelController::Awake() { ins = engine::Ref<LevelController>(this); }

bool LevelController::ClearAllCachedSongAssets() {
  // No catalogue is held yet, so no song has cached files to remove.
  return true;
}
