#pragma once
// TriggerActions: makes every trigger action callable by name from content
// (animation-clip events, bound calls): "<Type>.Trigger" for each DoTrigger
// class, so a clip can fire an action sitting on its own object.
class TriggerActions {
 public:
  TriggerActions() = delete;
  // Registers (again) every "<Type>.Trigger"; safe to call more than once.
  static void Register();
};
