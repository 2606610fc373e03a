#pragma once
// ShottingGameScene: the builder of "ShottingGame" (SceneController::
// SCENE_GAME_SHOTTING_GAME): the core's game scene (GameScene) with
// ShottingGameController in the controller's place, the empty "GunContainer"
// under the controller that the gun is made in (gunContainerTrans), and the
// shooting line as the default tap area: one bar across the four lanes
// ("ShootingLine", a TapAreaController without lane targets), whose sprite
// the controller pulses.
#include "gameplay/GameScene.h"

class ShottingGameController;

class ShottingGameScene {
 public:
  ShottingGameScene() = delete;

  static constexpr const char* kName = "ShottingGame";
  static constexpr const char* kGunContainerName = "GunContainer";
  static constexpr const char* kTapAreaName = "ShootingLine";

  static void Register();
  static void Build();
  // The shooting parts on a game scene whose controller is `game`.
  static void AddShootingParts(ShottingGameController& game);
};
