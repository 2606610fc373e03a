#pragma once
// GameChallengeSkipstoneScene: the builder of "GameChallengeSkipstone"
// (SceneController::SCENE_GAME_CHALLENGE_SKIPSTONE): the Skipstone game
// scene (SkipstoneGameScene) on the challenge game scene
// (GameChallengeScene, its judges first) around
// SkipstoneChallengeGameController.
namespace Skipstone {

class GameChallengeSkipstoneScene {
 public:
  GameChallengeSkipstoneScene() = delete;

  static constexpr const char* kName = "GameChallengeSkipstone";

  static void Register();
  static void Build();
};

}  // namespace Skipstone
