#pragma once
// ActionEventFilter: met by the fired action whose id is `eventId` (ordinal
// equality, so ids that differ in case are different actions).
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"

class ActionEventFilter : public BaseAchievementFilter {
 public:
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override;
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  std::string Description() override { return "Hit " + eventId; }

  std::string eventId;
};
