#pragma once
// ActionEventFilter: met by the fired action whose id is `eventId` (ordinal
// equality: no case folding, no trimming; two unset ids are equal). It
// keeps no state, so the same event always gets the same answer.
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"

class ActionEventFilter : public BaseAchievementFilter {
 public:
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override;
  std::string Description() override { return "Hit " + eventId; }

  std::string eventId;
};
