#pragma once
// LimitLaneFilter: met by a finished game in which the player touched
// exactly `limitLane` different lanes (fewer do not do either).
#include <cstdint>
#include <memory>
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"

class LimitLaneFilter : public BaseAchievementFilter {
 public:
  static std::shared_ptr<LimitLaneFilter> Create(int32_t limitLane);

  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override;
  std::string Description() override;

  int32_t limitLane = 0;
};
