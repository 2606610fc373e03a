#pragma once
// GameScene: the builder of the game scene "Game" (SceneController::
// SCENE_GAME): the game controller at the origin with its note container,
// the four lane spawn points (x -2.4, -0.8, 0.8, 2.4 at y 5.9), the bottom
// (y -6.5) and top (y 6) lines, the default note and touch-effect
// templates, tap area and rating popup, the stage's parent `background`, the lucky items (LuckyItemsBuilder),
// the camera at the size the controller's set-up gives a 540x960 portrait
// screen (3.2 / 0.5625), the letter game's canvas (made before the
// controller, see GameUIBuilder::BuildTextGame), the HUD (GameUIBuilder), the music
// controller with its song player, the spectrum analyser on its
// instrumental source (GameSpectrumAnalyser), and a GameStatic on
// GAME_SCREEN. The same builder serves "GameEventMode", the game scene
// LevelController::GetSceneGameName names for a week event's songs.
#include "hud/GameUIBuilder.h"

class GameController;
class MusicController;
namespace engine {
class GameObject;
}
class GameScene {
 public:
  GameScene() = delete;

  static constexpr const char* kName = "Game";
  static constexpr float kSpawnRowY = 5.9f;
  static constexpr float kBottomLineY = -6.5f;
  static constexpr float kTopLineY = 6.0f;

  // Puts a mode's game controller on the scene's controller object.
  using AddController = GameController* (*)(engine::GameObject& root);
  // Puts a mode's music clock on the "MusicController" object (the builder
  // then hands it the object's MusicPlayer).
  using AddMusicController = MusicController* (*)(engine::GameObject& object);

  static constexpr const char* kEventModeName = "GameEventMode";
  static void Register();
  static void Build();
  // The same scene around the controller `addController` makes (a mode's
  // game scene builds on it), with the health bar, music clock and HUD that
  // `addHealthBar`, `addMusicController` and `addGameUI` make (the plain
  // HealthBar, MusicController and GameUI without them); answers the
  // controller.
  static GameController* BuildWith(AddController addController, GameUIBuilder::AddHealthBar addHealthBar = nullptr,
                                   AddMusicController addMusicController = nullptr,
                                   GameUIBuilder::AddGameUI addGameUI = nullptr);
};
