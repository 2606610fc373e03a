#pragma once
// ModeLocker: keeps the button of a special mode locked until the story
// week it requires is cleared. At start it decides once: locked while the
// last unlocked story week (LevelController::GetMaxWeekUnlocked(StoryMode))
// is at most the required week, min(tunable, GetMaxWeek()). A locked button
// turns grey (its normal colour only), shows `lockIcon`, loses every click
// action the screen gave it and opens `modeWarning` instead, naming the
// week to clear. An unlocked one keeps its colours and actions.
//
// Each start logs "Mode locker <class>: locked (required week R, story
// week U)" or "... unlocked (...)". A required week is named after the
// singer of its first song; a week without songs is "Week " + its ordinal,
// or "Week " + its number below 1, where no ordinal exists.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/SomethingWentWrong.h"

class ModeLocker : public engine::Component {
 public:
  static constexpr engine::Color kLockedColour{0.5f, 0.5f, 0.5f, 1};

  engine::Ref<engine::GameObject> lockIcon;
  engine::Ref<SomethingWentWrong> modeWarning;
  engine::Ref<engine::Button> modeButton;

  virtual int GetRequiredWeek() const = 0;
  virtual void ShowLockedWarning();

  std::string GetRequiredWeekName() const;
  bool IsLocked() const;

  void Start() override;

  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(lockIcon);
    map.Remap(modeWarning);
    map.Remap(modeButton);
  }

 protected:
  // min(tunable, GetMaxWeek()), as every subclass computes its week.
  static int RequiredWeekOf(int tunable);
  // The subclasses' text: the week to clear, a rule, then `description` in green.
  void ShowLockedWarningWith(std::string_view description);
};

