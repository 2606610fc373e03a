/*
 * Builds the game scene around a note-up controller, then turns over its lane and line heights,
 * which needs the scene's objects to exist already.
 */
#include "modes/noteup/GameDownToUpScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/GameScene.h"
#include "modes/noteup/DTUGameController.h"
#include "modes/noteup/NoteUpLayout.h"

void GameDownToUpScene::Register() { engine::SceneRegistry::Register(kName, Build); }

void GameDownToUpScene::Build() {
  GameController* game = GameScene::BuildWith([](engine::GameObject& root) -> GameController* {
    return root.AddComponent<DTUGameController>();
  });
  NoteUpLayout::Apply(*game);
}
