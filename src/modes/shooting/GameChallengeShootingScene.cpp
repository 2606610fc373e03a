/*
 * Builds the challenge scene around a shooting controller, then hands that controller to the step
 * that adds the shooting parts.
 */
#include "modes/shooting/GameChallengeShootingScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "modes/challenge/GameChallengeScene.h"
#include "modes/shooting/ShootingChallengeGameController.h"
#include "modes/shooting/ShottingGameScene.h"

void GameChallengeShootingScene::Register() { engine::SceneRegistry::Register(kName, Build); }

void GameChallengeShootingScene::Build() {
  GameController* game = GameChallengeScene::BuildAround([](engine::GameObject& root) -> GameController* {
    GameChallengeScene::AddJudges();
    return root.AddComponent<ShootingChallengeGameController>();
  });
  // The cast relies on the controller made above deriving from ShottingGameController through its
  // protocol base.
  ShottingGameScene::AddShootingParts(*static_cast<ShottingGameController*>(game));
}
