#pragma once
// AchievementNotificationController: the panel that pops up newly collected
// achievements. So far it only takes the list; its items and their timing
// come with the notification screens.
#include "achievements/IAchievement.h"
#include "engine/core/Component.h"

class AchievementNotificationController : public engine::Component {
  ENGINE_COMPONENT(AchievementNotificationController)

 public:
  void Show(const AchievementList& achievements);
};
