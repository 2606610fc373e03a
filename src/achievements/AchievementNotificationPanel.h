#pragma once
// AchievementNotificationPanel: builds the achievement notification panel of
// the result scene, "AchievementNotification" (hidden until its first
// notification): "Items", the container, a column at the top of the screen;
// "Templates" (inactive) with "Item": "Icon", "SecondaryIcon", "Title",
// "Content". Nothing of it draws a backdrop or takes touches, so the result
// screen under it stays usable.
#include "engine/core/Transform.h"

class AchievementNotificationController;

class AchievementNotificationPanel {
 public:
  AchievementNotificationPanel() = delete;

  static constexpr const char* kName = "AchievementNotification";

  static AchievementNotificationController* Build(engine::Transform* canvas);
};
