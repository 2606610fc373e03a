#pragma once
// GameProgressTracker: IGameProgressTracker over the engine's analytics
// service of the current world. No state: each call is one event.
#include "online/IGameProgressTracker.h"

class GameProgressTracker : public IGameProgressTracker {
 public:
  void OnCollectedAchievement(std::string_view achievementId) override;
  void TrackDesignEvent(std::string_view eventName) override;
  void ProgressionStart(std::string_view name) override;
  void ProgressionComplete(std::string_view name, int score) override;
  void ProgressionFail(std::string_view name, int score) override;
};
