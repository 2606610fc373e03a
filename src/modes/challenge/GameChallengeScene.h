#pragma once
// GameChallengeScene: the builder of "GameChallenge" (SceneController::
// SCENE_GAME_CHALLENGE): the core's game scene (GameScene) with
// ChallengeGameController in the controller's place, a ChallengeEventHandler
// object, and a ChallengeGameLiveUpdate text under the HUD canvas.
//
// The handler and the live text are made before the controller, so they
// start, and register on the activity bus, in the order handler, live
// text, controller: on the song's last frame the got-over mark is written
// before the controller leaves for the result scene.
#include "gameplay/GameScene.h"

class GameController;

class GameChallengeScene {
 public:
  GameChallengeScene() = delete;

  static constexpr const char* kName = "GameChallenge";
  static constexpr const char* kHandlerName = "ChallengeEventHandler";
  static constexpr const char* kLiveTextName = "ChallengeGameLiveUpdate";

  static void Register();
  static void Build();
  // The challenge game scene around the controller `addController` makes
  // (and the music clock `addMusicController` makes, the plain one
  // without); `addController` must call AddJudges on its root first.
  static GameController* BuildAround(GameScene::AddController addController,
                                     GameScene::AddMusicController addMusicController = nullptr);
  // The event handler and the live-text objects, made before the controller.
  static void AddJudges();
};
