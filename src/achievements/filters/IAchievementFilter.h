#pragma once
// IAchievementFilter: what an achievement asks each of its filters: whether
// an event meets it (a counting filter also counts the event then) and how
// far it is towards its goal.
#include <memory>

#include "achievements/IGameEvent.h"
#include "achievements/filters/AchievementProgress.h"

class IAchievementFilter {
 public:
  virtual ~IAchievementFilter() = default;
  // No event, or one of a kind the filter does not judge, is false.
  virtual bool Match(const std::shared_ptr<IGameEvent>& condition) = 0;
  virtual AchievementProgress Progress() = 0;
};
