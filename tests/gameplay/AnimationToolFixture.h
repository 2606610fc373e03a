#pragma once
// A running game for the stage action tool: the chart-event stage (game
// controller, GameStatic, hero, opponent, companion and their stand-ins)
// with a camera at size 5, a health bar at 50 of 100, a play state, and a
// "StageTool" object carrying the AnimationTool under the map.
#include <memory>
#include <string>

#include "ChartEventsTestSupport.h"
#include "GameplayTestSupport.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/AnimationTool.h"
#include "hud/HealthBar.h"

namespace gameplay_test {

struct AnimationToolStage : ChartEventStage {
  static constexpr float kBaseSize = 5;

  explicit AnimationToolStage(engine::testing::HeadlessEngine& engine) : ChartEventStage(engine) {
    camera = engine::GameObject::New("Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = kBaseSize;
    game->mainCamera = engine::Ref<engine::Camera>(camera);
    game->baseCameraSize = kBaseSize;
    bar = engine::GameObject::New("Health bar")->AddComponent<HealthBar>();
    game->healthBar = engine::Ref<HealthBar>(bar);
    level = MakePlayState();
    tool = engine::GameObject::New("StageTool", stage->transform())->AddComponent<AnimationTool>();
    app.RunFrame();
    bar->MAX_HEALTH = 100;
    bar->currentHealth = 50;
  }

  // Takes the running game away, as after it is gone or outside one.
  void RemoveGame() { GameStatic::ins->gameController = engine::Ref<GameController>(); }

  engine::Camera* camera = nullptr;
  HealthBar* bar = nullptr;
  LevelController* level = nullptr;
  AnimationTool* tool = nullptr;
};

}  // namespace gameplay_test
