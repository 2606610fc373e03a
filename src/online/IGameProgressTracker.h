#pragma once
// IGameProgressTracker: reports the player's game progress to analytics.
#include <string_view>

#include "online/IAnalyticsTracker.h"

class IGameProgressTracker : public IAnalyticsTracker {
 public:
  // Design event "ICustomGameEvent:OnCollectedAchievement:" + the id, no value.
  virtual void OnCollectedAchievement(std::string_view achievementId) = 0;
  // Design event with exactly this text, no value.
  virtual void TrackDesignEvent(std::string_view eventName) = 0;
  // Progression events of one game, named by the caller.
  virtual void ProgressionStart(std::string_view name) = 0;
  virtual void ProgressionComplete(std::string_view name, int score) = 0;
  virtual void ProgressionFail(std::string_view name, int score) = 0;
};
