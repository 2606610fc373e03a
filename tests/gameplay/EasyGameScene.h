#pragma once
// "song1" on easy in free play through the game's own registration: the
// game scene "Game" loaded on the given engine and its first frame run.
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"

namespace gameplay_test {

// The game's scenes registered and the play state on "song1" on easy in
// free play; `botPlay` lets the game play the player's notes, as the command
// line's option does.
inline void StartSong1(Difficulty difficulty, bool botPlay = false) {
  RegisterGameScenes();
  GameProcessObject::Create(true);
  LevelController::ins->gameDifficultMode = difficulty;
  LevelController::ins->isBotPlay = botPlay;
  LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
}

inline void StartEasySong1(bool botPlay = false) { StartSong1(Difficulty::easy, botPlay); }

// "Game" loaded on `app` and its first frame run: the scene's controller, or
// none when the scene did not load.
inline GameController* LoadGameScene(engine::testing::HeadlessEngine& app) {
  if (!app.LoadScene("Game")) return nullptr;
  app.RunFrame();
  return engine::FindObjectOfType<GameController>();
}

inline GameController* LoadEasySong1(engine::testing::HeadlessEngine& app, bool botPlay = false) {
  StartEasySong1(botPlay);
  return LoadGameScene(app);
}

}  // namespace gameplay_test
