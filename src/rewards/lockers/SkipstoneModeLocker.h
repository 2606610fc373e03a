#pragma once
// SkipstoneModeLocker: the lock of the Skipstone mode's button, at the story week of
// GameConstants::THMUW.
#include "app/GameConstants.h"
#include "rewards/lockers/ModeLocker.h"

class SkipstoneModeLocker : public ModeLocker {
  ENGINE_COMPONENT(SkipstoneModeLocker)

 public:
  static constexpr std::string_view kDescription = "Hop the ball follow the music.";

  int GetRequiredWeek() const override { return RequiredWeekOf(GameConstants::THMUW); }
  void ShowLockedWarning() override { ShowLockedWarningWith(kDescription); }
};
