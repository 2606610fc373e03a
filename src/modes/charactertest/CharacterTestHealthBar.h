#pragma once
// CharacterTestHealthBar: the health bar of the character-test game scenes.
// The value is the shared bar's in every respect (decreases, increases,
// resets, copies and the death event at 0 or below), but its redraw shows
// nothing: the fill, the slider, the faces and the number stay as the scene
// set them up. Init, which draws directly, still draws half. A stage's own
// health bar (or a custom skin's) replaces this one as it replaces any bar,
// and draws again.
#include "hud/HealthBar.h"

class CharacterTestHealthBar : public HealthBar {
  ENGINE_COMPONENT(CharacterTestHealthBar)

 public:
  void UpdateBar() override {}
};
