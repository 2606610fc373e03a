#include "engine/tween/RenderTweens.h"

#include "engine/tween/PropertyTween.h"

namespace engine {

Tween DoColor(SpriteRenderer* renderer, Color to, float duration) {
  return tweening::PropertyTween<Color>(
      renderer, to, duration, [](SpriteRenderer& r) { return r.color; },
      [](SpriteRenderer& r, Color c) { r.color = c; });
}

Tween DoFade(SpriteRenderer* renderer, float toAlpha, float duration) {
  return tweening::PropertyTween<float>(
      renderer, toAlpha, duration, [](SpriteRenderer& r) { return r.color.a; },
      [](SpriteRenderer& r, float a) { r.color.a = a; });
}

Tween DoMaterialFade(Renderable* renderer, float toAlpha, float duration) {
  return tweening::PropertyTween<float>(
      renderer, toAlpha, duration, [](Renderable& r) { return r.material().color.a; },
      [](Renderable& r, float a) { r.material().color.a = a; });
}

Tween DoMaterialColor(Renderable* renderer, Color to, float duration) {
  return tweening::PropertyTween<Color>(
      renderer, to, duration, [](Renderable& r) { return r.material().color; },
      [](Renderable& r, Color c) { r.material().color = c; });
}

Tween DoOrthoSize(Camera* camera, float to, float duration) {
  return tweening::PropertyTween<float>(
      camera, to, duration, [](Camera& c) { return c.orthographicSize; },
      [](Camera& c, float size) { c.orthographicSize = size; });
}

}  // namespace engine
