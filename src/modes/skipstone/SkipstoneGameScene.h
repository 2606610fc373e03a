#pragma once
// SkipstoneGameScene: the builder of "SkipstoneGame" (SceneController::
// SCENE_GAME_SKIPSTONE): the core's game scene (GameScene) with
// SkipstoneGameController and, on "MusicController", SkipstoneMusicController
// linked to the SkipstoneLevelData beside it; then the road, under
// "Skipstone":
//   "Skipstone" itself: SkipstoneGameManager and GameTheme;
//   "LevelGenerator" with its pools "PlatformPool", "MovingPlatformPool"
//     (templates tagged "Moving", with a MovingLoop) and "PlatformBackPool"
//     (a flash mesh on each back platform);
//   "Ball": the Player; its "JumpingPart" (the ball, a Rigidbody) and
//     "Ground" (the floor the steering ray meets, on the Ground layer) move
//     with it, and so does "RingPool", the ring effects' pool; "Sphere", the
//     ball's upright picture, follows the jumping part (BallPicture);
//   "HitEffect": the burst played on a platform the ball lands on;
//   "RoadCamera": the ball's camera, tilted 60 degrees, drawing the road's
//     layers (Ground, Platform, LuckyStar) after the stage and following the
//     ball along z (CameraFollow).
// The core's "Main Camera" stays the untilted stage camera and draws every
// layer but the road's; the road camera draws below the HUD's top band.
// Platforms carry their colliders on the Platform layer; the short-note
// template gets the four lane icons the platforms show. The ball's jumping
// part carries a box collider tagged "Player", on the default layer.
//
// The theme (GameTheme) fades the platforms' shared material and the road
// lines' shared material ("Ground"'s "RoadLine"s), and recolours as
// background objects the road's "LeftEdge" and "RightEdge", the HUD's
// "ThemeBand", the inactive Skipstone::GameUI panel's score text and
// "HitEffect". The panel ("SkipstoneGameUI" under the HUD) is held
// inactive: nothing drives it.
//
// BuildAround serves the free-play scene and the challenge scene
// (GameChallengeSkipstoneScene), which differ in their core scene only.
#include "gameplay/GameScene.h"

class MusicController;

namespace Skipstone {

class SkipstoneGameController;

class SkipstoneGameScene {
 public:
  SkipstoneGameScene() = delete;

  static constexpr const char* kName = "SkipstoneGame";
  static constexpr const char* kRootName = "Skipstone";
  static constexpr const char* kBallName = "Ball";
  static constexpr const char* kRoadCameraName = "RoadCamera";

  static void Register();
  static void Build();

  // Makes the core's game scene with a Skipstone controller, given the
  // Skipstone music clock's maker; answers the controller.
  using BuildCore = GameController* (*)(GameScene::AddMusicController addMusicController);
  // The Skipstone scene on the core scene `buildCore` makes (the free-play
  // game's or the challenge game's); answers its controller.
  static SkipstoneGameController* BuildAround(BuildCore buildCore);
  // SkipstoneMusicController with its SkipstoneLevelData, on `object`.
  static MusicController* AddMusicController(engine::GameObject& object);
};

}  // namespace Skipstone
