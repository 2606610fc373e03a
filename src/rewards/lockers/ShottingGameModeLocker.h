#pragma once
// ShottingGameModeLocker: the lock of the shooting mode's button, at the story week of
// GameConstants::SGMUW.
#include "app/GameConstants.h"
#include "rewards/lockers/ModeLocker.h"

class ShottingGameModeLocker : public ModeLocker {
  ENGINE_COMPONENT(ShottingGameModeLocker)

 public:
  static constexpr std::string_view kDescription = "Hold and drag the Gun follow the rhythm (music)";

  int GetRequiredWeek() const override { return RequiredWeekOf(GameConstants::SGMUW); }
  void ShowLockedWarning() override { ShowLockedWarningWith(kDescription); }
};
