#pragma once
// "song1" on easy in free play through the game's own registration: the
// game scene "Game" loaded on the given engine and its first frame run.
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "app/scenes/GameScenes.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"

namespace gameplay_test {

// The scene's controller, or none when the scene did not load; `botPlay`
// lets the game play the player's notes, as the command line's option does.
inline GameController* LoadEasySong1(engine::testing::HeadlessEngine& app, bool botPlay = false) {
  RegisterGameScenes();
  GameProcessObject::Create(true);
  LevelController::ins->gameDifficultMode = Difficulty::easy;
  LevelController::ins->isBotPlay = botPlay;
  LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
  if (!app.LoadScene("Game")) return nullptr;
  app.RunFrame();
  return engine::FindObjectOfType<GameController>();
}

}  // namespace gameplay_test
