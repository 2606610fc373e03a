#pragma once
// GameCharTestSimulatorV2Scene: the builder of the second-generation
// character test's game scene "GameCharTestSimulatorV2" (SceneController::
// SCENE_GAME_CHARACTER_TEST_V2): the game scene of GameScene with
// CharacterTestSimulatorGameControllerV2 in the controller's place,
// CharacterTestSimulatorMusicControllerV2 on "GameController/
// MusicController", CharacterTestGameUI on the HUD "GameUI" and
// CharacterTestHealthBar on its "HealthBar", and the default stage
// "DefaultStage" (the controller's `defaultMapObject`): a backdrop and a
// floor without characters of its own, where the song's singer stands once
// the segment starts. The song's stage itself comes from the core's
// loading, as in every game.
class GameCharTestSimulatorV2Scene {
 public:
  GameCharTestSimulatorV2Scene() = delete;

  static constexpr const char* kDefaultStageName = "DefaultStage";

  static void Register();
  static void Build();
};
