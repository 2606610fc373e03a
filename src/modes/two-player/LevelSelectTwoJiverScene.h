#pragma once
// LevelSelectTwoJiverScene: the builder of the two-player song list
// "LevelSelectTwoJiver" (SceneController::SCENE_LEVEL_SELECT_TWO_JIVER):
// the song-list scene in the TwoJiver mode with two-player cells, and the
// side popup over it:
//   "Canvas"/"SidePopup": TwoJiverSongUIDetail, active from the start so
//     that it registers itself; its "Container" is hidden until Show:
//       "Side1", "Side2" (buttons -> SelectCharacter1 / SelectCharacter2),
//         each with "Icon" (character1 / character2) and "Selected"
//         (selectCharacter1 / selectCharacter2),
//       "Random" -> SelectRandomCharacter, "Play" -> PlaySong,
//       "Close" -> Hide.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class SongUI;
class TwoJiverSongUIDetail;

class LevelSelectTwoJiverScene {
 public:
  LevelSelectTwoJiverScene() = delete;

  static constexpr const char* kTitle = "2 PLAYERS";
  static constexpr const char* kPopupName = "SidePopup";
  // Where the popup's controls sit, from the screen's centre, for scripts.
  static constexpr engine::Vec2 kSide1Position{-130, 60};
  static constexpr engine::Vec2 kSide2Position{130, 60};
  static constexpr engine::Vec2 kRandomPosition{-130, -150};
  static constexpr engine::Vec2 kPlayPosition{130, -150};
  static constexpr engine::Vec2 kClosePosition{200, 300};

  static void Register();
  static void Build();
  // The two-player cell template under `parent`.
  static SongUI* BuildCell(engine::Transform* parent, bool withSongOption);
  // The side popup under `canvas`, its container hidden.
  static TwoJiverSongUIDetail* BuildSidePopup(engine::Transform* canvas);
};
