#pragma once
// DifficultyModeFilter: met by a finished game played at `difficultMode`,
// compared for equality only (hard is not "at least normal"). The presets
// build a new filter on every read, so no caller shares one.
#include <memory>
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"
#include "app/Difficulty.h"

class DifficultyModeFilter : public BaseAchievementFilter {
 public:
  DifficultyModeFilter() = default;

  static std::shared_ptr<DifficultyModeFilter> Easy() { return Preset(Difficulty::easy); }
  static std::shared_ptr<DifficultyModeFilter> Normal() { return Preset(Difficulty::normal); }
  static std::shared_ptr<DifficultyModeFilter> Hard() { return Preset(Difficulty::hard); }
  static std::shared_ptr<DifficultyModeFilter> Hell() { return Preset(Difficulty::hell); }

  Difficulty GetDifficultMode() const { return difficultMode; }

  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override;
  // "Play in <easy|normal|hard|hell> mode": the value's own name.
  std::string Description() override;

  Difficulty difficultMode = Difficulty::easy;

 private:
  explicit DifficultyModeFilter(Difficulty difficulty) : difficultMode(difficulty) {}
  static std::shared_ptr<DifficultyModeFilter> Preset(Difficulty difficulty) {
    return std::shared_ptr<DifficultyModeFilter>(new DifficultyModeFilter(difficulty));
  }
};
