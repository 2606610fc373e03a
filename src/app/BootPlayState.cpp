/*
 * Sets up the play state for a run that opens a scene directly, and can keep bot play on across
 * scene loads. Apply picks the song through SongFor and starts a game only if the catalogue has
 * it.
 */
#include "app/BootPlayState.h"

#include <utility>

#include "app/GameMode.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "engine/scene/SceneManager.h"

std::string BootPlayState::SongFor(std::string_view scene, std::string songId) {
  if (!songId.empty()) return songId;
  if (scene == SceneController::SCENE_GAME) return std::string(kGameSceneSong);
  return {};
}

bool BootPlayState::Apply(LevelController& level, std::string_view scene, std::string songId, Difficulty difficulty,
                          bool botPlay) {
  // Both settings are written before the song is looked up, so they stay set even when Apply
  // returns false.
  level.gameDifficultMode = difficulty;
  level.isBotPlay = botPlay;
  const std::string song = SongFor(scene, std::move(songId));
  // Having no song to play counts as success; only an unknown song is a failure.
  if (song.empty()) return true;
  if (!level.GetSong(song)) return false;
  const bool twoPlayer = scene == SceneController::SCENE_GAME_TWO_JIVER;
  level.StartGame(twoPlayer ? GameMode::TwoJiver : GameMode::FreePlay, song, false);
  return true;
}

engine::Subscription BootPlayState::HoldBotPlay() {
  return engine::SceneManager::AddSceneLoaded([](engine::Scene&) {
    // Looked up on each load, as the controller may not exist yet at the first one.
    if (LevelController* level = LevelController::ins.get()) level->isBotPlay = true;
  });
}
