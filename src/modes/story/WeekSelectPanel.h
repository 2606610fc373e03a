#pragma once
// WeekSelectPanel: fills the mode-select screen's week selector object with
// the week selection panel (a WeekSelect on the object itself, with its
// beat clock). Children, by name:
//   "WeekLabel", "HighScore", "Prev", "Next", "Items" (the item holder,
//   with the default item "Default"), "Banner" (hidden until a banner week),
//   "Start", "Lock" (the lock panel, with "Try"), "Map" (the week map, its
//   nodes "Week" + number).
// `start` and `tryWeek` are the screen's own start and try controls: they
// are moved into place as "Start" and "Lock/Try" and keep their listeners.
// Without them the panel gets plain buttons that do nothing. The panel's
// object is sized kSize, the room its layout takes; the week label leaves
// the top left corner (kCornerControlAt, up to kCornerControlSize) to a
// control of the screen's own.
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class WeekSelect;

class WeekSelectPanel {
 public:
  WeekSelectPanel() = delete;

  static constexpr engine::Vec2 kSize{540, 730};
  static constexpr engine::Vec2 kCornerControlAt{-218, 322};
  static constexpr engine::Vec2 kCornerControlSize{94, 52};

  static WeekSelect* Build(engine::GameObject& panel, engine::Button* start = nullptr,
                           engine::Button* tryWeek = nullptr);
};
