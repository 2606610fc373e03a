#pragma once
// GeneralAchievement: completed by a finished song (not the tutorial) or a
// fired action. The five mode-unlock presets build a new achievement on
// every read; they are never listed, but complete and notify like any.
#include <memory>

#include "achievements/BaseAchievement.h"

class GeneralAchievement : public BaseAchievement {
 public:
  static constexpr const char* kUnlockModeIcon = "achievements/unlock_mode_icon";

  static std::shared_ptr<GeneralAchievement> TwoJiverModeAchievement();
  static std::shared_ptr<GeneralAchievement> ShottingModeAchievement();
  static std::shared_ptr<GeneralAchievement> SkipstoneModeAchievement();
  static std::shared_ptr<GeneralAchievement> ChallengeAchievement();
  static std::shared_ptr<GeneralAchievement> NodeUpModeAchievement();

  bool Show() override { return show; }
  bool Match(const IGameActivity* activity) override;

  bool show = true;
};
