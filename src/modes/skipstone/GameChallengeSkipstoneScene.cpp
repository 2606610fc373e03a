#include "modes/skipstone/GameChallengeSkipstoneScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "modes/challenge/GameChallengeScene.h"
#include "modes/skipstone/SkipstoneChallengeGameController.h"
#include "modes/skipstone/SkipstoneGameScene.h"

namespace Skipstone {

void GameChallengeSkipstoneScene::Register() { engine::SceneRegistry::Register(kName, Build); }

void GameChallengeSkipstoneScene::Build() {
  SkipstoneGameScene::BuildAround([](GameScene::AddMusicController addMusicController) {
    return GameChallengeScene::BuildAround(
        [](engine::GameObject& root) -> GameController* {
          GameChallengeScene::AddJudges();
          return root.AddComponent<SkipstoneChallengeGameController>();
        },
        addMusicController);
  });
}

}  // namespace Skipstone
