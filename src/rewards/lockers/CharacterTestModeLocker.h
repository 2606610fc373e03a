#pragma once
// CharacterTestModeLocker: the lock of the character-test simulator's button, at the story week of
// GameConstants::CTMUW.
#include "app/GameConstants.h"
#include "rewards/lockers/ModeLocker.h"

class CharacterTestModeLocker : public ModeLocker {
  ENGINE_COMPONENT(CharacterTestModeLocker)

 public:
  static constexpr std::string_view kDescription = "Play test your character";

  int GetRequiredWeek() const override { return RequiredWeekOf(GameConstants::CTMUW); }
  void ShowLockedWarning() override { ShowLockedWarningWith(kDescription); }
};
