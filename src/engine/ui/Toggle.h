#pragma once
// Toggle: an on/off control. A click flips isOn; `graphic` (the check mark)
// is shown while on and hidden while off (by its cross-fade alpha, so the
// object stays active). onValueChanged gets the new value on every change
// made through set_isOn or a click; SetIsOnWithoutNotify changes it silently.
//
// In a ToggleGroup at most one toggle is on: turning one on turns the others
// off (each of them notifying). Without allowSwitchOff the group keeps one
// on, so a click on the toggle that is on leaves it on.
#include "engine/core/Ref.h"
#include "engine/ui/EventAction.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Toggle)

 public:
  enum class ToggleTransition { None, Fade };

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Ref<Graphic> graphic;
  EventAction<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void set_isOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return group_.get(); }
  void set_group(ToggleGroup* group);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnPointerClick(PointerEventData& eventData) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
