#pragma once
// AchievementCenterController: the achievement panel of the mode-select
// screen. So far the screen only hides it while a story sub-screen is open
// and shows it otherwise; the achievement list itself comes with the
// achievements screens.
#include "engine/core/Component.h"

class AchievementCenterController : public engine::Component {
  ENGINE_COMPONENT(AchievementCenterController)

 public:
  void Show();
  void Hide();
};
