/*
 * Holds the members of a toggle group and applies its one-on rule by writing their isOn_ directly
 * as a friend. Members are Refs, so a destroyed toggle reads as null and is passed over until an
 * unregister sweeps it out. The loops that turn toggles off walk a copy of the list, since the
 * listeners they call may change it.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.get()) out.push_back(t);
  return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  for (auto& r : toggles_)
    if (r.get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& r) { return !r || r.get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Refs: a listener may destroy toggles of the group.
  auto refs = toggles_;
  for (auto& r : refs) {
    Toggle* t = r.get();
    if (!t || t == toggle) continue;
    // Plain assignment: the group rule must not turn the toggle back on.
    if (!t->isOn_) continue;
    // Flag and graphic change before the listener runs, so it sees the finished state; `t` is not
    // touched after the call, which may have destroyed it.
    t->isOn_ = false;
    t->ShowGraphic();
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  auto refs = toggles_;
  for (auto& r : refs) {
    Toggle* t = r.get();
    if (!t || !t->isOn_) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

// List order decides who wins: with B and C on in A, B, C, B stays on and C goes off.
void ToggleGroup::EnsureValidState() {
  auto all = toggles();
  if (!allowSwitchOff && !AnyTogglesOn() && !all.empty()) {
    all.front()->set_isOn(true);
    NotifyToggleOn(all.front());
  }
  auto on = ActiveToggles();
  if (on.size() > 1) NotifyToggleOn(on.front());
}

}  // namespace engine
