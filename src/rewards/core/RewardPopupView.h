#pragma once
// RewardPopupView: the scene part of the reward grants: a "RewardSystem"
// object with its popup "RewardPopup" under `canvas`, closed at start:
//
//   "RewardPopup"  RewardReceivedPopup, a dimmed full-screen panel
//     "Panel"
//       "Title"      "Reward received!"
//       "Container"  the icon part: "Icon" (rewardIcon, 160 wide)
//       "Text"       rewardText
//       "Close"      -> RewardReceivedPopup.Hide
//
// Built after the screen's other popups, it draws above them.
#include "engine/core/Transform.h"
#include "rewards/core/RewardSystem.h"

class RewardPopupView {
 public:
  RewardPopupView() = delete;

  static RewardSystem* Build(engine::Transform* canvas);
};
