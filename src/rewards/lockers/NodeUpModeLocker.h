#pragma once
// NodeUpModeLocker: the lock of the note-up mode's button, at the story week of
// GameConstants::NUMUW.
#include "app/GameConstants.h"
#include "rewards/lockers/ModeLocker.h"

class NodeUpModeLocker : public ModeLocker {
  ENGINE_COMPONENT(NodeUpModeLocker)

 public:
  static constexpr std::string_view kDescription = "Music note will move from bottom to top.";

  int GetRequiredWeek() const override { return RequiredWeekOf(GameConstants::NUMUW); }
  void ShowLockedWarning() override { ShowLockedWarningWith(kDescription); }
};
