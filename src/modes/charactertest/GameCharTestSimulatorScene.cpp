/*
 * Registers a build function under the scene's name; when it runs, GameScene's builder assembles
 * the common objects and takes four components of this mode from the factories passed in. The
 * controller it returns is then given a stage, placed under its background.
 */
#include "modes/charactertest/GameCharTestSimulatorScene.h"

#include <string>

#include "app/SceneController.h"
#include "catalogue/CatalogueContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/GameScene.h"
#include "gameplay/MapData.h"
#include "modes/charactertest/CharacterSimulatorMusicController.h"
#include "modes/charactertest/CharacterTestGameUI.h"
#include "modes/charactertest/CharacterTestHealthBar.h"
#include "modes/charactertest/CharacterTestSimulatorGameController.h"

void GameCharTestSimulatorScene::Register() {
  engine::SceneRegistry::Register(std::string(SceneController::SCENE_GAME_CHARACTER_TEST), Build);
}

void GameCharTestSimulatorScene::Build() {
  GameController* game = GameScene::BuildWith(
      [](engine::GameObject& root) -> GameController* {
        return root.AddComponent<CharacterTestSimulatorGameController>();
      },
      [](engine::GameObject& object) -> HealthBar* { return object.AddComponent<CharacterTestHealthBar>(); },
      [](engine::GameObject& object) -> MusicController* {
        return object.AddComponent<CharacterSimulatorMusicController>();
      },
      [](engine::GameObject& canvas) -> GameUI* { return canvas.AddComponent<CharacterTestGameUI>(); });
  auto stage = engine::Resources::Load<engine::Template>(CatalogueContent::kDefaultMapPath);
  // The background is the stage's parent, so both it and the template are needed. Without either,
  // the build stops here with the controller and HUD already made.
  if (!stage || !game->background) {
    engine::Log::Error(std::string("Character test: no stage ") + CatalogueContent::kDefaultMapPath);
    return;
  }
  engine::GameObject* placed = engine::Instantiate(*stage, game->background->transform());
  // Taken from the placed copy, not from the template, so the controller works on this scene's own
  // stage.
  game->mapData = engine::Ref<MapData>(placed->GetComponent<MapData>());
}
