#pragma once
// GameProgressTracker: IGameProgressTracker over the engine's analytics
// service of the current world. No state: each call is one event.
#include "online/IGameProgressTracker.h"

class GameProgressTracker : public IGameProgressTracker {
 public:
  void OnCollectedAchievement(std::string_view achievementId) override;
  void TrackDesignEvent(std::string_view eventName) override;
  void StartProgression(std::string_view name) override;
  void CompleteProgression(std::string_view name, int score) override;
  void FailProgression(std::string_view name, int score) override;
};
