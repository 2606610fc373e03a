#pragma once
// FoodGameScene: the builder of the food scene "GameFood" (the game scene
// LevelController::GetSceneGameName names for GameMode::Food): the game
// scene of GameScene with FoodGameController in the controller's place,
// FoodMusicController on "GameController/MusicController" (with its
// MusicPlayer) and FoodGameUI on the HUD "GameUI". Beside it, by name:
//   "Disks" with the plates "Disk0" to "Disk2" (Disk), each a plate picture
//     with a "Lid", a hidden "Food" sprite and a BoxCollider2D, in a row
//     above the lanes' press line, where no HUD element takes the press;
//   "FoodStage" with the "Table" under the plates and the scene's own
//     player "Player" (the controller's defaultPlayer) at the bottom; a
//     plate's opponent stands in here while its song plays;
//   "Videos" (a canvas under the HUD) with "EnterVideo", "EatVideo" (over
//     the player) and "EndGameVideo", 1 s clips of content_gen, each with an
//     InGameAnimationControl and hidden until played;
//   "Canvas" with the toast holder "Toasts" and the "CommonPopup".
// The HUD's score line starts with kChoosingHint. The default foods are
// those of FoodList::kDefaultPath.
#include "engine/core/Math.h"

class FoodGameScene {
 public:
  FoodGameScene() = delete;

  static constexpr const char* kName = "GameFood";
  static constexpr int kDisks = 3;
  static constexpr float kDiskY = 1.2f;
  static constexpr float kDiskSpacing = 2.1f;
  static constexpr engine::Vec3 kPlayerPlace{0, -3.6f, 0};
  // The HUD's score line until the first plate's song loads.
  static constexpr const char* kChoosingHint = "Tap a plate to open it, clear its song, then eat its food";

  static void Register();
  static void Build();
};
