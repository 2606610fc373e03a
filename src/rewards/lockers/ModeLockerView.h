#pragma once
// ModeLockerView: puts the mode lockers on the mode-select screen's
// buttons under `modes` ("NoteUp", "TwoJiver", "Challenge", "Skipstone",
// "Shotting", "CharacterTest"), each with a child "Lock" picture (the drawn
// padlock kLockSprite, kLockSize at kLockPosition from the button's centre:
// the top right corner of a 240 x 60 button, beside its caption), and
// builds their one shared warning panel "ModeWarning" (SomethingWentWrong:
// "Text" and "Close") under `canvas`, closed at start. A button that is
// missing gets no locker, with a warning.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class ModeLockerView {
 public:
  ModeLockerView() = delete;

  static constexpr std::string_view kLockSprite = "ui/lock";
  static constexpr engine::Vec2 kLockSize{30, 30};
  static constexpr engine::Vec2 kLockPosition{108, 22};

  static void Attach(engine::Transform* canvas, engine::Transform* modes);
};
