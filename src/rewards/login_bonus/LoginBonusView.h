#pragma once
// LoginBonusView: the login bonus of a screen, under `canvas`:
//
//   "LoginBonusController"  LoginBonusController over the content's
//                           LoginBonusCollection
//   "LoginBonusButton"      at `buttonPosition`, -> ShowLoginBonusPopup;
//                           shown while a calendar is current
//   "LoginBonusPopup"       LoginBonusPopup, closed at start: a panel over
//                           the upper screen (kPanelPosition) that leaves
//                           the screen's own controls below it in reach
//     "Panel"
//       "LoginDayText"      "Login Day: n"
//       "Container"         the day cells, four a row
//       "Claim"             -> LoginBonusPopup.Claim
//       "Close"             -> LoginBonusPopup.Hide
//     "DayItem"             the inactive cell template (LoginBonusItem):
//                           "Day" tint (iconDay) with "Reward" (iconReward),
//                           "Caption" (txtDay) and "Claimed" (iconRewardClaimed)
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "rewards/login_bonus/LoginBonusController.h"

class LoginBonusView {
 public:
  LoginBonusView() = delete;

  static constexpr engine::Vec2 kPanelSize{520, 380};
  static constexpr engine::Vec2 kPanelPosition{0, 230};

  static LoginBonusController* Build(engine::Transform* canvas, engine::Vec2 buttonPosition);
};
