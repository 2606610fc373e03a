/*
 * Finds the world point that matches the right end of the HUD health bar. Find looks up the
 * controller and camera afresh on each call, then takes the point from the bar's local space
 * through world and screen space to the camera's depth plane.
 */
#include "rewards/lucky/HealthBarAnchor.h"

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/GameController.h"
#include "hud/HealthBar.h"

GameController* HealthBarAnchor::Game() {
  GameStatic* statics = GameStatic::ins.get();
  return statics ? statics->gameController.get() : nullptr;
}

engine::Camera* HealthBarAnchor::MainCamera() { return engine::Camera::main(); }

bool HealthBarAnchor::Find(engine::Vec3* world) {
  GameController* game = Game();
  engine::Camera* camera = MainCamera();
  HealthBar* bar = game ? game->healthBar.get() : nullptr;
  if (!camera || !bar) return false;
  auto* rect = bar->gameObject()->GetComponent<engine::RectTransform>();
  if (!rect) return false;
  // The local x is measured from the pivot: a bar 200 wide gives 100 with a centred pivot and 200
  // with a pivot at its left edge.
  const engine::Vec3 rightEnd = rect->TransformPoint({rect->rect().xMax(), 0, 0});
  const engine::Vec2 endScreen = engine::RectTransformUtility::WorldToScreen(rect, rightEnd);
  const engine::Vec2 pivotScreen = engine::RectTransformUtility::WorldToScreen(rect, rect->position());
  *world = camera->ScreenToWorldPoint({endScreen.x, pivotScreen.y, kDepth});
  return true;
}
