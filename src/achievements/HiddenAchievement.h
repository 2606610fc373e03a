#pragma once
// HiddenAchievement: stays off the achievement list until it is collected,
// and only a finished song other than the tutorial completes it.
#include "achievements/BaseAchievement.h"

class HiddenAchievement : public BaseAchievement {
 public:
  bool Show() override { return Collected(); }
  bool Match(const IGameActivity* activity) override;
};
