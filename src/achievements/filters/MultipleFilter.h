#pragma once
// MultipleFilter: the one kind of multiple filter. It has no text and no
// progress of its own, and it answers for its targets whether or not an
// achievement id was written into it.
#include "achievements/filters/BaseMultipleFilter.h"

class MultipleFilter : public BaseMultipleFilter {
 public:
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override { return MatchTargets(gameEvent); }
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  std::string Description() override { return {}; }
};
