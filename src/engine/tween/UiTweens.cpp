/*
 * Builds tweens for UI components by giving PropertyTween a target, an end value and a getter and
 * setter pair. The accessors capture nothing and receive the component as an argument, so the
 * target pointer travels separately from them. DoText is the exception: it makes a TextTween and
 * guards its own target.
 */
#include "engine/tween/UiTweens.h"

#include <memory>
#include <string>

#include "engine/tween/PropertyTween.h"
#include "engine/tween/TextTween.h"

namespace engine {

Tween DoColor(Graphic* graphic, Color to, float duration) {
  return tweening::PropertyTween<Color>(
      graphic, to, duration, [](Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; });
}

// Writes just the alpha channel, whereas DoColor writes all four, so running both on one graphic
// makes them compete for alpha.
Tween DoFade(Graphic* graphic, float toAlpha, float duration) {
  return tweening::PropertyTween<float>(
      graphic, toAlpha, duration, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; });
}

Tween DoFade(CanvasGroup* group, float toAlpha, float duration) {
  return tweening::PropertyTween<float>(
      group, toAlpha, duration, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; });
}

Tween DoFillAmount(Image* image, float to, float duration) {
  return tweening::PropertyTween<float>(
      image, to, duration, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.set_fillAmount(v); });
}

Tween DoValue(Slider* slider, float to, float duration) {
  return tweening::PropertyTween<float>(
      slider, to, duration, [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.set_value(v); });
}

Tween DoVerticalNormalizedPos(ScrollRect* view, float to, float duration) {
  return tweening::PropertyTween<float>(
      view, to, duration, [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
      [](ScrollRect& s, float v) { s.set_verticalNormalizedPosition(v); });
}

Tween DoHorizontalNormalizedPos(ScrollRect* view, float to, float duration) {
  return tweening::PropertyTween<float>(
      view, to, duration, [](ScrollRect& s) { return s.horizontalNormalizedPosition(); },
      [](ScrollRect& s, float v) { s.set_horizontalNormalizedPosition(v); });
}

Tween DoText(Text* label, std::string_view text, float duration) {
  // A null label gives back a default Tween and starts nothing.
  if (!label) return Tween();
  // The setter runs on later steps, when the label may already be destroyed, so it holds a Ref and
  // skips the write once get() yields null.
  Ref<Text> ref(label);
  auto setter = [ref](const std::string& shown) {
    if (Text* t = ref.get()) t->text = shown;
  };
  return tweening::Start(tweening::MakeTween<tweening::TextTween>(setter, text, duration), label);
}

}  // namespace engine
