/*
 * Keeps an on/off state, shows it by fading a graphic, and coordinates it with an optional group.
 * Clicks go through the interactable check before changing the state. The toggle registers with
 * its group while enabled and unregisters when disabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::set_group(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = group;
  // An inactive toggle is only remembered here; OnEnable registers it later.
  if (group && IsActive()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  // Stored before the group is asked, so AnyTogglesOn no longer counts a toggle being switched
  // off.
  isOn_ = value;
  Ref<Toggle> self(this);
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && IsActive()) {
    // Switching off the last toggle on, where the group forbids that, turns it back on; listeners
    // then receive true.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
      if (!self) return;  // a listener of another toggle destroyed this one
    }
  }
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  Graphic* g = graphic.get();
  if (!g) return;
  g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  set_isOn(!isOn_);
}

void Toggle::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(graphic);
  map.Remap(group_);
  onValueChanged.RemapReferences(map);
}

}  // namespace engine
