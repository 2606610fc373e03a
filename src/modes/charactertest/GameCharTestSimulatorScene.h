#pragma once
// GameCharTestSimulatorScene: the builder of the first-generation character
// test's game scene "GameCharTestSimulator" (SceneController::
// SCENE_GAME_CHARACTER_TEST): the game scene of GameScene with
// CharacterTestSimulatorGameController in the controller's place,
// CharacterSimulatorMusicController on "GameController/MusicController",
// CharacterTestGameUI on the HUD "GameUI" and CharacterTestHealthBar on its
// "HealthBar", and the stage placed in the scene: a copy of the built-in
// "maps/default-map" under the controller's `background`, as its `mapData`.
class GameCharTestSimulatorScene {
 public:
  GameCharTestSimulatorScene() = delete;

  static void Register();
  static void Build();
};
