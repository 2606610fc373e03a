#pragma once
// PlayAtDayOfWeekFilter: met by a finished game recorded on `dayOfWeek`
// (0 Sunday .. 6 Saturday) in an hour h with fromHour <= h <= toHour, h the
// whole hour of the record's local date. Both ends count as whole hours;
// the range never wraps past midnight, and a day outside 0..6 never
// matches. The record's date is read, never the clock.
#include <cstdint>
#include <memory>
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"

class PlayAtDayOfWeekFilter : public BaseAchievementFilter {
 public:
  static std::shared_ptr<PlayAtDayOfWeekFilter> Create(int32_t dayOfWeek, float fromHour, float toHour);

  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override;
  // "Playing from 18 to 20 on Friday": hours in their shortest form, the
  // day by its English name (a number outside 0..6 as the number).
  std::string Description() override;

  int32_t dayOfWeek = 0;
  float fromHour = 0;
  float toHour = 0;
};
