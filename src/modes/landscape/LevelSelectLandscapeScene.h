#pragma once
// LevelSelectLandscapeScene: the builder of "LevelSelectLandscape"
// (SceneController::SCENE_LEVEL_SELECT_LANDSCAPE), the landscape song list:
// the song-list screen (SongListScene) in mode FreePlayLandscape with
// GameLandscapeSongUI rows, and over it, below the toasts, the tap-area
// layout chooser "Canvas/SelectTapAreaControlMode"
// (SelectTapAreaControlMode). Its "Container", hidden until a cell opens
// it, holds the title, the two layout buttons "Layout1" and "Layout2" (each
// a picture of the landscape screen: the player's four arrows "Left",
// "Down", "Up", "Right" on its side, the opponent's set as a dim strip),
// "Play" and "Close".
#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class SelectTapAreaControlMode;
class SongUI;

class LevelSelectLandscapeScene {
 public:
  LevelSelectLandscapeScene() = delete;

  static constexpr const char* kTitle = "LANDSCAPE";
  static constexpr const char* kPopupName = "SelectTapAreaControlMode";
  static constexpr engine::Vec2 kLayout1Position{-130, 80};
  static constexpr engine::Vec2 kLayout2Position{130, 80};
  static constexpr engine::Vec2 kLayoutSize{230, 200};
  static constexpr engine::Vec2 kPlayPosition{0, -150};
  static constexpr engine::Vec2 kClosePosition{215, 330};

  static void Register();
  static void Build();
  static SongUI* BuildCell(engine::Transform* parent, bool withSongOption);
  static SelectTapAreaControlMode* BuildChooser(engine::Transform* canvas);
};
