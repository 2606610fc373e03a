/*
 * Joins three sliders into one colour event. WireSliders ties the sliders to their handlers, and a
 * handler does not use its own slider's value: RaiseChanged reads all three again through
 * CurrentColor, so listeners get a whole colour.
 */
#include "cosmetics/ColorPicker.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Slider.h"

namespace {

float ValueOf(const engine::Ref<engine::Slider>& slider) { return slider ? slider->value() : 1.0f; }

}  // namespace

void ColorPicker::OnColorRChanged() { RaiseChanged(); }
void ColorPicker::OnColorGChanged() { RaiseChanged(); }
void ColorPicker::OnColorBChanged() { RaiseChanged(); }

void ColorPicker::RaiseChanged() {
  if (OnColorChanged.size() == 0) return;
  OnColorChanged.Invoke(CurrentColor());
}

engine::Color ColorPicker::CurrentColor() const { return {ValueOf(rSlider), ValueOf(gSlider), ValueOf(bSlider), 1}; }

// The sliders move one after another, so once they are wired one call can raise several events,
// the early ones with a mix of old and new values. Going from (1, 1, 1) to (0, 0.5, 1) sends (0,
// 1, 1), then (0, 0.5, 1), and nothing for blue.
void ColorPicker::SetDefaultColor(engine::Color color) {
  if (rSlider) rSlider->set_value(color.r);
  if (gSlider) gSlider->set_value(color.g);
  if (bSlider) bSlider->set_value(color.b);
}

void ColorPicker::WireSliders() {
  using Handler = void (ColorPicker::*)();
  const std::pair<engine::Slider*, std::pair<const char*, Handler>> bindings[] = {
      {rSlider.get(), {"ColorPicker.OnColorRChanged", &ColorPicker::OnColorRChanged}},
      {gSlider.get(), {"ColorPicker.OnColorGChanged", &ColorPicker::OnColorGChanged}},
      {bSlider.get(), {"ColorPicker.OnColorBChanged", &ColorPicker::OnColorBChanged}},
  };
  for (const auto& [slider, binding] : bindings) {
    // A slider that is unset at this moment gets no binding, so the references have to be filled
    // in before this call.
    if (!slider) continue;
    const Handler handler = binding.second;
    // The callback captures the handler but not this; it acts on the target it is handed, which
    // must be a ColorPicker for the cast to hold.
    slider->onValueChanged.AddPersistentListener(binding.first, this, [handler](engine::Object* target, float) {
      (static_cast<ColorPicker*>(target)->*handler)();
    });
  }
}

void ColorPicker::RemapReferences(const engine::CloneMap& map) {
  map.Remap(rSlider);
  map.Remap(gSlider);
  map.Remap(bSlider);
}
