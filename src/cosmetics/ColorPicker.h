#pragma once
// ColorPicker: three sliders (red, green, blue, each 0 to 1) and the event
// OnColorChanged with the colour they make at alpha 1. The sliders'
// value-changed events call OnColorRChanged/G/B, so OnColorChanged follows
// a slider only when its value really changes (the engine slider's rule):
// SetDefaultColor with the colour already shown raises nothing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"

namespace engine {
class Slider;
}

class ColorPicker : public engine::Component {
  ENGINE_COMPONENT(ColorPicker)

 public:
  engine::Ref<engine::Slider> rSlider;
  engine::Ref<engine::Slider> gSlider;
  engine::Ref<engine::Slider> bSlider;
  engine::Event<engine::Color> OnColorChanged;

  void OnColorRChanged();
  void OnColorGChanged();
  void OnColorBChanged();
  // Moves the sliders to the colour's red, green and blue (alpha ignored).
  void SetDefaultColor(engine::Color color);
  // The sliders' colour at alpha 1 (a missing slider counts as 1).
  engine::Color CurrentColor() const;
  // Binds the three sliders' value-changed events to the handlers.
  void WireSliders();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void RaiseChanged();
};
