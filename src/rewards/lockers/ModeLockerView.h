#pragma once
// ModeLockerView: puts the mode lockers on the mode-select screen's
// buttons under `modes` ("NoteUp", "TwoJiver", "Challenge", "Skipstone",
// "Shotting", "CharacterTest"), each with a child "Lock" picture, and
// builds their one shared warning panel "ModeWarning" (SomethingWentWrong:
// "Text" and "Close") under `canvas`, closed at start. A button that is
// missing gets no locker, with a warning.
#include "engine/core/Transform.h"

class ModeLockerView {
 public:
  ModeLockerView() = delete;

  static void Attach(engine::Transform* canvas, engine::Transform* modes);
};
