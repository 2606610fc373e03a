// GameController: camera basics (zoom, stage zoom, focus on a character and
// on an object). The stage moves; the camera stays in place.
#include <cmath>

#include "engine/time/Time.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"

namespace {

constexpr float kFocusMoveSeconds = 0.5f;

// A new move of the camera or the stage first stops the running ones: the
// tweens are found by their target.
void KillTweensOf(const engine::Object* target) {
  if (auto* tweens = engine::TweenManager::Current()) tweens->KillByTarget(target);
}

}  // namespace

void GameController::SetCameraZoom(float zoom, float duration) {
  if (!mainCamera) return;
  KillTweensOf(mainCamera.get());
  const float size = baseCameraSize / (zoom + 1);
  if (!(size > 0)) return;
  if (duration <= 0) {
    mainCamera->orthographicSize = size;
    return;
  }
  engine::DoOrthoSize(mainCamera.get(), size, duration);
}

void GameController::SetMapZoom(float zoom, float duration) {
  if (!background) return;
  engine::Transform* stage = background->transform();
  KillTweensOf(stage);
  const float f = zoom + 1;
  mapZoom = f;
  const float scale = f >= 0 ? f * baseMapScale : -baseMapScale / f;
  engine::DoScale(stage, scale, duration);
}

void GameController::FocusCharacter(Character* character) {
  if (isFocusingObject || !background) return;
  focusTimer = 0;
  engine::Transform* stage = background->transform();
  KillTweensOf(stage);
  const engine::Vec3 at = stage->localPosition();
  if (!character || isFocusLocked) {
    engine::DoLocalMove(stage, {0, at.y, at.z}, kFocusMoveSeconds);
    return;
  }
  focusedCharacter = engine::Ref<Character>(character);
  const Character* other = nullptr;
  if (mapData && character == mapData->myPlayer.get()) other = mapData->opPlayer.get();
  if (mapData && character == mapData->opPlayer.get()) other = mapData->myPlayer.get();
  const bool rightOfOther = other && character->GetCenterPosition().x > other->GetCenterPosition().x;
  float x = rightOfOther ? character->GetLeftPosition().x : character->GetRightPosition().x;
  float y = 0;
  if (engine::Transform* focus = character->GetFocusTransform()) {
    x = focus->position().x;
    y = focus->position().y;
  }
  const engine::Vec3 to{at.x - x, y == 0 ? 0 : at.y - y, 0};
  engine::DoLocalMove(stage, to, kFocusMoveSeconds);
}

void GameController::UpdateFocusObject() {
  if (!isFocusingObject || !isFollowingObject || !background) return;
  engine::Transform* stage = background->transform();
  if (focusObject && (focusObjectDuration == -1 || focusObjectElapsed < focusObjectDuration)) {
    focusObjectElapsed += engine::Time::deltaTime();
    const engine::Vec3 moved = focusObject->transform()->localPosition() - focusObjectStart;
    const float scale = stage->localScale().x;
    stage->set_position(focusBackgroundStart - engine::Vec3{moved.x * scale, moved.y * scale, moved.z * scale});
    return;
  }
  isFocusingObject = isFollowingObject = false;
  focusObjectDuration = -1;
  engine::DoLocalMove(stage, {0, 0, 0}, kFocusMoveSeconds);
}
