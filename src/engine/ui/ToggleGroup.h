#pragma once
// ToggleGroup: keeps at most one of its toggles on (see Toggle). With
// allowSwitchOff false it also keeps one on: at its first frame it turns the
// first toggle on if none is, and keeps only the first if several are.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
  ENGINE_COMPONENT(ToggleGroup)

 public:
  ToggleGroup() = default;
  // Toggles join a copy when they are enabled; the list is not copied.
  ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // Turns every toggle off (allowed even without allowSwitchOff).
  void SetAllTogglesOff(bool sendCallback = true);
  // Turns the others off; called by a toggle that was turned on.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Enforces the rule above now.
  void EnsureValidState();
  std::vector<Toggle*> toggles() const;

  void Start() override { EnsureValidState(); }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
