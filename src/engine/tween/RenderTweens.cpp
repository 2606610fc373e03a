/*
 * Builds tweens for colours, alphas and the camera's orthographic size, each from a getter and a
 * setter that the tween calls as it plays. Component tweens go through PropertyTween, with lambdas
 * that take the component by reference. The shared-material DoColor has no component, so it
 * watches the material itself and starts a ValueTween directly.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// Writes alpha as well, so beside a DoFade on the same renderer the later write in a step decides
// the alpha.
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

Tween DoColor(const std::shared_ptr<Material>& material, Color to, float duration) {
  if (!material) return Tween();
  // Held weakly because a shared_ptr inside the lambdas would keep the material alive as long as
  // the tween.
  std::weak_ptr<Material> held = material;
  auto getter = [held]() -> Color {
    auto m = held.lock();
    return m ? m->color : Color{};
  };
  auto setter = [held](Color c) {
    if (auto m = held.lock()) m->color = c;
  };
  // No target is given, so only the lock() checks above cover a material that has gone.
  return tweening::Start(tweening::MakeTween<tweening::ValueTween<Color>>(getter, setter, to, duration), nullptr);
}

Tween DoOrthoSize(Camera* camera, float to, float duration) {
  return tweening::PropertyTween<float>(
      camera, to, duration, [](Camera& c) { return c.orthographicSize; },
      [](Camera& c, float size) { c.orthographicSize = size; });
}

}  // namespace engine
