#pragma once
// Tweens: finding and stopping tweens of the current world, generic value
// tweens and delayed calls. The shortcuts for engine types are in
// TransformTweens.h, RenderTweens.h and UiTweens.h.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Tweens {
 public:
  // See TweenManager for what each matches. All return 0 / false with no world.
  static int KillById(const TweenId& id, bool complete = false);
  static int KillByTarget(const Object* target, bool complete = false);
  static int CompleteById(const TweenId& id);
  static int KillAll(bool complete = false);
  static int PauseById(const TweenId& id);
  static int PlayById(const TweenId& id);
  static bool IsTweening(const Object* target);
  static bool IsTweeningId(const TweenId& id);
  static int ActiveCount();
};

namespace tweening {
// Registers a made tween with the current world's manager, with `target`
// (may be null) as its target. An empty handle when there is no world.
Tween Start(std::shared_ptr<TweenCore> tween, const Object* target);
}  // namespace tweening

// Tweens any float, Vec2, Vec3 or Color property through a getter and a
// setter, e.g. an audio volume. With no target set, nothing guards the
// getter and setter: give the tween a target (SetTarget) when they reach
// into an object that may be destroyed.
template <class T>
Tween DoTo(std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
  return tweening::Start(tweening::MakeTween<tweening::ValueTween<T>>(std::move(getter), std::move(setter), to, duration),
                         nullptr);
}
inline Tween DoFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  return DoTo<float>(std::move(getter), std::move(setter), to, duration);
}

// Types `text` in through `setter` over `duration` seconds, keeping
// rich-text tags whole (see RichTextTyping); for any text property.
Tween DoTypeText(std::function<void(const std::string&)> setter, std::string_view text, float duration);

// Calls `callback` once, `seconds` from now (scaled time unless `unscaled`).
// Kill the returned handle to cancel it.
Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);

}  // namespace engine
