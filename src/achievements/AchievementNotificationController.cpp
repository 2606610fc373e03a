#include "achievements/AchievementNotificationController.h"

void AchievementNotificationController::Show(const AchievementList&) {}
