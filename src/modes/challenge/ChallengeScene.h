#pragma once
// ChallengeScene: the builder of the road-map scene "Challenge".
//
//   "Main Camera"
//   "GameStatic": GameStatic (MAIN_MENU_SCREEN)
//   "ChallengeController": ChallengeController over
//       ChallengeRoadMap::kResourcePath
//   "Canvas" (540 x 960 reference):
//     "Background", "Title", "Back" (ChallengeController.Hide)
//     "Map": the scroll view; "Map/Content" is the root container. Items are
//         named after their challenge, rows after their achievement:
//         an item is "<id>" with "ForkBar/Left", "ForkBar/Right", "Card"
//         (the row container: "Header" with "Lock", then the rows) and
//         "Bottom"; what follows it on the map comes after those, an item
//         or a "Fork" holding the branch items side by side.
//     "Templates" (inactive): "ChallengeItem", "Fork", "ChallengeAchievementRow"
//     "ChallengeDetail" (inactive): the detail panel: "Title",
//         "Description", "Icon", "Ads", "Difficulty/Easy|Normal|Hard|Hell",
//         "Modes" (one tab group: "FreePlay", "NoteUp", "Skipstone",
//         "Shooting"), "Play" and "Close"
//     "Toasts" (ToastHolder), the common popup
// BuildRoadMap puts the map, its templates and the detail panel on any
// canvas, so a result scene can show the same screen.
#include <string_view>

namespace engine {
class Transform;
}
class ChallengeController;

class ChallengeScene {
 public:
  ChallengeScene() = delete;

  static constexpr std::string_view kName = "Challenge";

  static void Build();
  // The controller object goes at the scene's root; the rest under `canvas`.
  static ChallengeController* BuildRoadMap(engine::Transform* canvas);
  static void Register();
};
