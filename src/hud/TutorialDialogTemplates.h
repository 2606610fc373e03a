#pragma once
// TutorialDialogTemplates: the two dialogs that close the first-launch
// tutorial song, registered by path: "maps/TutorialWinDialogCanvas" after a
// win and "maps/TutorialLoseDialogCanvas" after a loss. Each is an overlay
// canvas with one text and an animator whose one clip lasts
// kShowSeconds, so the stage's animation runner shows it that long.
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TutorialDialogTemplates {
 public:
  TutorialDialogTemplates() = delete;

  static constexpr std::string_view kWinPath = "maps/TutorialWinDialogCanvas";
  static constexpr std::string_view kLosePath = "maps/TutorialLoseDialogCanvas";
  static constexpr float kShowSeconds = 2;
  // Above the HUD, below the loading overlay.
  static constexpr int kSortingOrder = 500;

  static void Register();
};
