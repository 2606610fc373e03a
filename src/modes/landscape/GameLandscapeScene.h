#pragma once
// GameLandscapeScene: the builders of the landscape game scenes, the game
// scene (GameScene) around LandscapeGameController with two lane sets:
//  - "GameLandscape" (SceneController::SCENE_GAME_LANDSCAPE), built for the
//    960 x 540 landscape screen (the builder turns the screen as
//    SceneController::SetScreenOrientation does for its name, so a run that
//    boots straight into it is landscape too): the first lane set on the
//    left half (x -7.2 .. -2.4), the second, `defaultBoxPos2`, on the right
//    half (x 2.4 .. 7.2), 1.6 apart within a set;
//  - "GameDownToUpLandscape" (SCENE_GAME_NOTE_UP_LANDSCAPE): the same in
//    portrait, each set in its own half of the portrait width (x -3.2 ..
//    3.2), 0.7 apart within a set (x -2.7 .. -0.6 and 0.6 .. 2.7), its
//    lanes drawn 0.6 wide (receptors and notes alike), so 0.6 of free
//    space parts the sets at the middle; the stage keeps the base fit (scale 1), which
//    is the portrait screen's, so both singers stand whole on it; its notes
//    fall, as the scene flow leaves it portrait and the controller has no
//    rising geometry.
// Both carry a SpriteMask "StageMask" framing the stage between the lane
// sets and a camera "LuckyStarCamera" that draws the layer "LuckyStar" (the
// stage's videos) over the main camera, which no longer draws it.
class GameController;

class GameLandscapeScene {
 public:
  GameLandscapeScene() = delete;

  static constexpr const char* kLandscapeName = "GameLandscape";
  static constexpr const char* kPortraitName = "GameDownToUpLandscape";
  static constexpr float kLandscapeLanes[2][4] = {{-7.2f, -5.6f, -4.0f, -2.4f}, {2.4f, 4.0f, 5.6f, 7.2f}};
  static constexpr float kPortraitLanes[2][4] = {{-2.7f, -2.0f, -1.3f, -0.6f}, {0.6f, 1.3f, 2.0f, 2.7f}};
  static constexpr float kPortraitLaneWidth = 0.6f;
  static constexpr float kPortraitStageScale = 1;

  static void Register();
  static void BuildLandscape();
  static void BuildPortrait();
};
