#include "achievements/AchievementCenterController.h"

#include "engine/core/GameObject.h"

void AchievementCenterController::Show() { gameObject()->SetActive(true); }

void AchievementCenterController::Hide() { gameObject()->SetActive(false); }
