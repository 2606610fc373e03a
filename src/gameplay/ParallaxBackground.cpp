/*
 * Follows the running game's background by differences: LateUpdate compares its position with the
 * one remembered last frame and adds a scaled share to the layer's own. FindBackground supplies
 * both the reference and the starting position.
 */
#include "gameplay/ParallaxBackground.h"

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/GameController.h"

void ParallaxBackground::SetValue(float multiplier) { parallaxEffectMultiplier = multiplier; }

bool ParallaxBackground::FindBackground() {
  GameController* game = GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr;
  if (!game || !game->background) return false;
  backgroundTransform = engine::Ref<engine::Transform>(game->background->transform());
  // Taken together with the reference, so a newly found background counts as unmoved instead of
  // making the layer jump.
  lastBackgroundPosition = backgroundTransform->position();
  return true;
}

void ParallaxBackground::Start() { FindBackground(); }

void ParallaxBackground::LateUpdate() {
  if (!GameStatic::ins || !GameStatic::ins->gameController) return;
  if (!backgroundTransform && !FindBackground()) return;
  const engine::Vec3 now = backgroundTransform->position();
  const engine::Vec3 movement = now - lastBackgroundPosition;
  lastBackgroundPosition = now;
  if (movement.x == 0 && movement.y == 0) return;
  engine::Vec3 own = transform()->position();
  // With a multiplier of 0.25, a background step of 2 moves the layer by 0.5.
  own.x += movement.x * parallaxEffectMultiplier;
  own.y += movement.y * parallaxEffectMultiplier;
  transform()->set_position(own);
}
