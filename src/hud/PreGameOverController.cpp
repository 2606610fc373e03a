#include "hud/PreGameOverController.h"

#include "gameplay/BoxBase.h"

void PreGameOverController::Awake() { Instance = engine::Ref<PreGameOverController>(this); }

void PreGameOverController::PreGameOver(std::function<void()> onFinish) {
  if (onFinish) onFinish();
}

void PreGameOverController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(touchNoteTarget);
  map.Remap(missNoteTarget);
}
