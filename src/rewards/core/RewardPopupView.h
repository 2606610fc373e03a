#pragma once
// RewardPopupView: the scene part of the reward grants: a "RewardSystem"
// object with its popup "RewardPopup" under `canvas`, closed at start:
//
//   "RewardPopup"  RewardReceivedPopup, a panel over the upper screen
//                  (kPanelPosition), or with Placement::Low a one-row panel
//                  at the bottom of the screen (kLowPanelPosition), below a
//                  result's lines and buttons; the screen's controls outside
//                  it stay in reach, so a grant that arrives late never
//                  holds up a result or home screen
//     "Panel"
//       "Title"      "Reward received!"
//       "Container"  the icon part: "Icon" (rewardIcon, 120 wide; 72 low)
//       "Text"       rewardText
//       "Close"      -> RewardReceivedPopup.Hide
//
// Built after the screen's other popups, it draws above them.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "rewards/core/RewardSystem.h"

class RewardPopupView {
 public:
  RewardPopupView() = delete;

  static constexpr engine::Vec2 kPanelSize{400, 300};
  static constexpr engine::Vec2 kPanelPosition{0, 250};
  static constexpr engine::Vec2 kLowPanelSize{500, 104};
  static constexpr engine::Vec2 kLowPanelPosition{0, -424};

  enum class Placement { Upper, Low };

  static RewardSystem* Build(engine::Transform* canvas, Placement placement = Placement::Upper);
};
