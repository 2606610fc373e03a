#pragma once
// AchievementCenterPanel: builds the achievement center of the mode-select
// screen on a given object (hidden until opened):
//   "Title", "Close" (hides the panel),
//   "List" (AchievementListController, a vertical scroll view) with
//     "Content": the rows, each named after its achievement's id;
//   "Templates" (inactive): "Row", the row template: "Icon",
//     "SecondaryIcon", "Title", "Content", "Reward", "Progress" with "Bar"
//     (filled horizontally) and "Detail", "Blur", "Locked"; a tap on a row
//     is its AchievementItemController.OnClick.
// The list loads kCollectionPath.
#include <string_view>

#include "engine/core/GameObject.h"

class AchievementCenterController;

class AchievementCenterPanel {
 public:
  AchievementCenterPanel() = delete;

  static constexpr std::string_view kCollectionPath = "achievements/AchievementCollection";

  static AchievementCenterController* Build(engine::GameObject& panel);
};
