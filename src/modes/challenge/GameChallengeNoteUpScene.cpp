#include "modes/challenge/GameChallengeNoteUpScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/GameScene.h"
#include "modes/challenge/DTUChallengeGameController.h"
#include "modes/challenge/GameChallengeScene.h"

void GameChallengeNoteUpScene::Register() { engine::SceneRegistry::Register(kName, Build); }

void GameChallengeNoteUpScene::Build() {
  GameController* game = GameChallengeScene::BuildAround([](engine::GameObject& root) -> GameController* {
    GameChallengeScene::AddJudges();
    return root.AddComponent<DTUChallengeGameController>();
  });
  game->isNoteDownToUp = true;
  for (auto& lane : game->defaulBoxPos) {
    if (!lane) continue;
    const engine::Vec3 at = lane->localPosition();
    lane->set_localPosition({at.x, -GameScene::kSpawnRowY, at.z});
  }
}
