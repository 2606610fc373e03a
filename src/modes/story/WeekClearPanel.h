#pragma once
// WeekClearPanel: fills a "WeekClear" object (the result scene's and the
// game HUD's) with the week clear panel, a KovraWeekClear on the object.
// Children, by name: "Result" (the result text), "UnlockWeek" (the unlock
// notice, hidden, with "Text"), "Coin" (the coin line, with "Text"), "Map"
// (the week map, hidden until the reveal shows it) and "Continue", which
// runs `onContinue` (the host's clear-week control) once per showing.
// Nothing of the panel lies in AchievementNotificationPanel::kResultBand,
// where the result scene shows its notifications.
#include <functional>

namespace engine {
class GameObject;
}
class KovraWeekClear;

class WeekClearPanel {
 public:
  WeekClearPanel() = delete;

  static KovraWeekClear* Build(engine::GameObject& panel, std::function<void()> onContinue);
};
