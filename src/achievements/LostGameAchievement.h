#pragma once
// LostGameAchievement: completed by a lost game only (the tutorial
// included).
#include "achievements/BaseAchievement.h"

class LostGameAchievement : public BaseAchievement {
 public:
  bool Show() override { return show; }
  bool Match(const IGameActivity* activity) override;

  bool show = true;
};
