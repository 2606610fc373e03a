#include "gameplay/ParallaxBackground.h"

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/GameController.h"

void ParallaxBackground::SetValue(float multiplier) { parallaxEffectMultiplier = multiplier; }

bool ParallaxBackground::FindBackground() {
  GameController* game = GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr;
  if (!game || !game->background) return false;
  backgroundTransform = engine::Ref<engine::Transform>(game->background->transform());
  lastBackgroundPosition = backgroundTransform->position();
  return true;
}

void ParallaxBackground::Start() { FindBackground(); }

void ParallaxBackground::LateUpdate() {
  if (!GameStatic::ins || !GameStatic::ins->gameController) return;
  if (!backgroundTransform && !FindBackground()) return;
  const engine::Vec3 now = backgroundTransform->position();
  const engine::Vec3 movement = now - lastBackgroundPosition;
  const engine::Vec3 own = transform()->position();
  const float duration = engine::Time::deltaTime();
  engine::DoMoveX(transform(), own.x + movement.x * parallaxEffectMultiplier, duration);
  engine::DoMoveY(transform(), own.y + movement.y * parallaxEffectMultiplier, duration);
  lastBackgroundPosition = now;
}
