#pragma once
// CheckBoxAnimation: a two-state check box built from two frame animations,
// each on its own object: `enable` is shown while the box is on, `disable`
// while it is off. After Init or Toggle exactly one of the two objects is
// active. The box reports its state to nobody: the screen that owns it keeps
// the setting itself.
//
// Init shows the state's final look at once (its last frame). Toggle plays
// the new state's frames, except while the time scale is 0: the frame
// animations step on scaled time and would hold on their first frame, so
// the box then switches straight to the final look. The hidden look is put
// back on its first frame, ready for its next showing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/ImageAnimate.h"

class CheckBoxAnimation : public engine::Component {
  ENGINE_COMPONENT(CheckBoxAnimation)

 public:
  engine::Ref<ImageAnimate> enable;
  engine::Ref<ImageAnimate> disable;
  bool isEnable = true;

  // Shows the state at once, without animation.
  void Init(bool value);
  // Flips the state, animated while time runs.
  void Toggle();
  // Shows the current state: the current look plays (animate) or jumps to
  // its last frame, is activated, and the other look is hidden and reset.
  void UpdateUI(bool animate);

  void RemapReferences(const engine::CloneMap& map) override;
};
