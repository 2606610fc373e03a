#pragma once
// ChallengeModeLocker: the lock of the challenge mode's button, at the story week of
// GameConstants::CHMUW.
#include "app/GameConstants.h"
#include "rewards/lockers/ModeLocker.h"

class ChallengeModeLocker : public ModeLocker {
  ENGINE_COMPONENT(ChallengeModeLocker)

 public:
  static constexpr std::string_view kDescription = "Hard mode with multi target, dare you to play.";

  int GetRequiredWeek() const override { return RequiredWeekOf(GameConstants::CHMUW); }
  void ShowLockedWarning() override { ShowLockedWarningWith(kDescription); }
};
