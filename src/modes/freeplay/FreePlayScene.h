#pragma once
// FreePlayScene: the builder of the free-play list "LevelSelect2": the song
// list screen of SongListScene in free play, with what only free play has.
//
//   the song list screen (SongListScene::Build, free-play cells), then
//   under its "Canvas":
//     "TabRow"       FreePlayTabHeaderController over a HorizontalLayoutGroup
//                    at kRowPosition; its tabs are made when it starts and
//                    the list's "Search" box is moved in last (resized to
//                    kSearchSize to share the row)
//     "TabTemplates" inactive: "TabAll", "TabNew", "TabFavorite" and
//                    "TabWeek" (with its "Icon"), each a FreePlayTabHeader
//                    with its "Label" and its highlight "Active"
//     "LeaderboardButton" the free-play leaderboard, top right (hidden
//                    while cloud calls are off)
//     "UnlockSong"   the unlock-song panel, inactive: a song cell ("Cell")
//                    and "Close" -> FreePlayController.hideUnlockSongScreen
// FreePlayController's four fixed tab fields stay empty: the row is the
// screen's only tab mechanism.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class FreePlayTabHeaderController;
class ListSongController;

class FreePlayScene {
 public:
  FreePlayScene() = delete;

  static constexpr engine::Vec2 kRowSize{540, 60};
  static constexpr engine::Vec2 kRowPosition{0, 300};
  static constexpr engine::Vec2 kTabSize{78, 52};
  static constexpr engine::Vec2 kWeekTabSize{112, 52};
  static constexpr engine::Vec2 kSearchSize{140, 52};
  static constexpr float kRowSpacing = 4;
  static constexpr engine::Vec2 kLeaderboardPosition{215, 420};
  static constexpr engine::Color kLeaderboardTint{0.2f, 0.5f, 0.3f, 1};

  static void Build();
  // "TabRow" and its "TabTemplates" under `root`, over `list` (its search
  // box becomes the row's last child when the row starts).
  static FreePlayTabHeaderController* BuildTabRow(engine::Transform* root, ListSongController* list);
};
