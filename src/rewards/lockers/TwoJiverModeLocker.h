#pragma once
// TwoJiverModeLocker: the lock of the two-player battle mode's button, at the story week of
// GameConstants::TFMUW.
#include "app/GameConstants.h"
#include "rewards/lockers/ModeLocker.h"

class TwoJiverModeLocker : public ModeLocker {
  ENGINE_COMPONENT(TwoJiverModeLocker)

 public:
  static constexpr std::string_view kDescription = "2 Player vs offline in single screen.";

  int GetRequiredWeek() const override { return RequiredWeekOf(GameConstants::TFMUW); }
  void ShowLockedWarning() override { ShowLockedWarningWith(kDescription); }
};
