#pragma once
// DifficultyModeFilter: the difficulty a game must be played on. Its rule
// comes with its own item; until then it matches nothing.
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"
#include "app/Difficulty.h"

class DifficultyModeFilter : public BaseAchievementFilter {
 public:
  bool Match(const std::shared_ptr<IGameEvent>&) override { return false; }
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  // Its text comes with its rule.
  std::string Description() override { return {}; }

  Difficulty difficultMode = Difficulty::easy;
};
