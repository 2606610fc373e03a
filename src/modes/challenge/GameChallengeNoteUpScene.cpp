/*
 * Registers and builds the note-up challenge scene: the shared challenge builder runs with another
 * controller, then the finished scene is laid out anew.
 */
#include "modes/challenge/GameChallengeNoteUpScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "modes/challenge/DTUChallengeGameController.h"
#include "modes/challenge/GameChallengeScene.h"
#include "modes/noteup/NoteUpLayout.h"

void GameChallengeNoteUpScene::Register() { engine::SceneRegistry::Register(kName, Build); }

void GameChallengeNoteUpScene::Build() {
  GameController* game = GameChallengeScene::BuildAround([](engine::GameObject& root) -> GameController* {
    GameChallengeScene::AddJudges();
    return root.AddComponent<DTUChallengeGameController>();
  });
  // Moves objects that must already exist, so it comes last.
  NoteUpLayout::Apply(*game);
}
