#pragma once
// IGameProgressTracker: reports the player's game progress to analytics.
#include <string_view>

#include "online/IAnalyticsTracker.h"

class IGameProgressTracker : public IAnalyticsTracker {
 public:
  // Design event "ICustomGameEvent:OnCollectedAchievement:" + the id, no value.
  virtual void OnCollectedAchievement(std::string_view achievementId) = 0;
  // Design event with exactly this text, no value.
  virtual void DesignEvent(std::string_view text) = 0;
};
