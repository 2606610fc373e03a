#pragma once
// GameChallengeShootingScene: the builder of "GameChallengeShooting"
// (SceneController::SCENE_GAME_CHALLENGE_SHOOTING_GAME): the challenge game
// scene (GameChallengeScene, its judges first) around
// ShootingChallengeGameController, with the shooting parts of
// ShottingGameScene.
class GameChallengeShootingScene {
 public:
  GameChallengeShootingScene() = delete;

  static constexpr const char* kName = "GameChallengeShooting";

  static void Register();
  static void Build();
};
