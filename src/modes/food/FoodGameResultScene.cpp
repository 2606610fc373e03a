/*
 * Registers a builder for the food result scene and, when it runs, assembles the shared result
 * scene with food components. Two callbacks choose the controller and panel types while the shared
 * builder makes the rest. The caption and coin line are changed afterwards, on the finished panel.
 */
#include "modes/food/FoodGameResultScene.h"

#include <string>

#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Text.h"
#include "hud/GameResultScene.h"
#include "modes/food/FoodGameResultController.h"
#include "modes/food/KovraGameResultFood.h"

void FoodGameResultScene::Register() {
  engine::SceneRegistry::Register(std::string(SceneController::SCENE_FOOD_GAME_RESULT), Build);
}

void FoodGameResultScene::Build() {
  GameResultSceneController* controller = GameResultScene::BuildWith(
      [](engine::GameObject& object) -> GameResultSceneController* {
        return object.AddComponent<FoodGameResultController>();
      },
      [](engine::GameObject& panel) -> KovraGameResult* { return panel.AddComponent<KovraGameResultFood>(); });
  // The builder returns only the controller, so the panel is found through it; without a panel the
  // shared look stays.
  auto* panel = controller->gGameResult ? controller->gGameResult->GetComponent<KovraGameResultFood>() : nullptr;
  if (!panel) return;
  if (panel->gameResultText) panel->gameResultText->text = kCaption;
  if (panel->coinObject) panel->coinObject->SetActive(false);
}
