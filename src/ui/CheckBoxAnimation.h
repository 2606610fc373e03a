#pragma once
// CheckBoxAnimation: a two-state check box built from two frame animations,
// each on its own object: `enable` is shown while the box is on, `disable`
// while it is off. After Init or Toggle exactly one of the two objects is
// active. The box reports its state to nobody: the screen that owns it keeps
// the setting itself.
//
// So far the box switches which object is active; the frames it plays on
// the way arrive with the UI toolkit's frame animations.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/ImageAnimate.h"

class CheckBoxAnimation : public engine::Component {
  ENGINE_COMPONENT(CheckBoxAnimation)

 public:
  engine::Ref<ImageAnimate> enable;
  engine::Ref<ImageAnimate> disable;
  bool isEnable = true;

  // Shows the state at once.
  void Init(bool value);
  // Flips the state.
  void Toggle();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void UpdateUI();
};
