#include "online/GameProgressTracker.h"

#include <string>

#include "engine/services/Analytics.h"

void GameProgressTracker::OnCollectedAchievement(std::string_view achievementId) {
  engine::Analytics::Get().AddDesignEvent("ICustomGameEvent:OnCollectedAchievement:" + std::string(achievementId));
}

void GameProgressTracker::DesignEvent(std::string_view text) {
  engine::Analytics::Get().AddDesignEvent(text);
}
