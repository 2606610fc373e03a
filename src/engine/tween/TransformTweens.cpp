/*
 * Builds tweens for Transform and RectTransform properties along two roads. Moves, scales, sizes
 * and rotations go through Property to a tween towards an end value, with Rotate then adjusting
 * how that end is read. Shakes and punches first work out a list of points and go through Path,
 * which plays them with a PathTween. The public functions at the bottom mostly just pick the
 * getter, the setter and the axis.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "engine/tween/PathTween.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

using tweening::PathTween;
using tweening::ValueTween;

// T comes first so that callers name only the value type and the rest is deduced. T cannot be
// deduced from the lambdas.
template <class T, class C, class Get, class Set>
Tween Property(C* owner, T to, float duration, Get get, Set set) {
  return tweening::PropertyTween<T>(owner, to, duration, get, set);
}

enum class Axis { X, Y, Z };
float Get(Vec3 v, Axis a) { return a == Axis::X ? v.x : a == Axis::Y ? v.y : v.z; }
// v is a copy, so the caller's vector is untouched: {1, 2, 3} with Y and 9 returns {1, 9, 3}.
Vec3 With(Vec3 v, Axis a, float value) {
  (a == Axis::X ? v.x : a == Axis::Y ? v.y : v.z) = value;
  return v;
}

// The setter reads the position again at each write instead of keeping the one from the start, so
// DoMoveX and DoMoveY can run together on one transform. The axis is captured by value because the
// lambdas outlive this call.
Tween MoveAxis(Transform* t, float to, float duration, Axis axis) {
  return Property<float>(
      t, to, duration, [axis](Transform& c) { return Get(c.position(), axis); },
      [axis](Transform& c, float v) { c.set_position(With(c.position(), axis, v)); });
}

Tween LocalMoveAxis(Transform* t, float to, float duration, Axis axis) {
  return Property<float>(
      t, to, duration, [axis](Transform& c) { return Get(c.localPosition(), axis); },
      [axis](Transform& c, float v) { c.set_localPosition(With(c.localPosition(), axis, v)); });
}

Tween ScaleAxis(Transform* t, float to, float duration, Axis axis) {
  return Property<float>(
      t, to, duration, [axis](Transform& c) { return Get(c.localScale(), axis); },
      [axis](Transform& c, float v) { c.set_localScale(With(c.localScale(), axis, v)); });
}

// Creates an ordinary Vec3 tween and then sets it up for the mode. Whether world or local angles
// are turned depends on get and set alone, not on the mode.
template <class Get, class Set>
Tween Rotate(Transform* t, Vec3 to, float duration, RotateMode mode, Get get, Set set) {
  Tween tween = Property<Vec3>(t, to, duration, get, set);
  // An empty handle has no core to adjust, so it goes back as it is.
  if (!tween.valid()) return tween;
  // The cast holds only while PropertyTween<Vec3> builds a ValueTween<Vec3>; a change of type
  // there must be matched here.
  auto* core = static_cast<ValueTween<Vec3>*>(tween.core().get());
  switch (mode) {
    case RotateMode::Fast:
      // A resolver is set, not a computed end, because the short way depends on the start angles,
      // which it receives as an argument.
      core->set_endResolver(&tweening::ShortestRotation);
      break;
    case RotateMode::FastBeyond360:
      // The end stays as given, so going from 0 to 720 makes two full turns where Fast would make
      // none.
      break;
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
      core->relative = true;
      break;
  }
  return tween;
}

// Plays ready-made points on one Vec3 property. The lambdas look the transform up through a Ref at
// each call; once it is gone, the getter gives a zero vector and the setter writes nothing.
template <class Get, class Set>
Tween Path(Transform* t, std::vector<Vec3> path, float duration, Get get, Set set) {
  if (!t) return Tween();
  Ref<Transform> ref(t);
  auto getter = [ref, get]() -> Vec3 {
    Transform* c = ref.get();
    return c ? get(*c) : Vec3{};
  };
  auto setter = [ref, set](Vec3 v) {
    if (Transform* c = ref.get()) set(*c, v);
  };
  return tweening::Start(tweening::MakeTween<PathTween>(getter, setter, std::move(path), duration), t);
}

// The points are drawn once, when the tween is created. They need the manager's random generator,
// so without a current manager there is no shake, and the check must come before m->random().
template <class Get, class Set>
Tween Shake(Transform* t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut, Get get,
            Set set) {
  TweenManager* m = TweenManager::Current();
  if (!t || !m) return Tween();
  // The duration is used twice, to lay out the path and to play it. Both must agree for vibrato to
  // remain a rate per second.
  return Path(t, tweening::MakeShakePath(duration, strength, vibrato, randomness, fadeOut, m->random()), duration, get,
              set);
}

// These named accessors share the same two function pointer types, so a single instantiation of
// Path serves all shakes and punches, whichever property they move.
Vec3 LocalPosition(Transform& c) { return c.localPosition(); }
void SetLocalPosition(Transform& c, Vec3 v) { c.set_localPosition(v); }
Vec3 LocalEuler(Transform& c) { return c.localEulerAngles(); }
void SetLocalEuler(Transform& c, Vec3 v) { c.set_localEulerAngles(v); }
Vec3 LocalScale(Transform& c) { return c.localScale(); }
void SetLocalScale(Transform& c, Vec3 v) { c.set_localScale(v); }

Vec3 All(float v) { return {v, v, v}; }

}  // namespace

namespace tweening {
Vec3 ShortestRotation(Vec3 start, Vec3 end) {
  auto axis = [](float s, float e) {
    // remainder picks the nearest multiple of 360. From 350 to 10 the difference of -340 becomes
    // 20 and the end 370; from 10 to 350 it becomes -20 and the end -10. The result may thus lie
    // outside 0..360.
    float d = std::remainder(e - s, 360.0f);  // -180..180
    return s + d;
  };
  return {axis(start.x, end.x), axis(start.y, end.y), axis(start.z, end.z)};
}
}  // namespace tweening

Tween DoMove(Transform* t, Vec3 to, float duration) {
  return Property<Vec3>(
      t, to, duration, [](Transform& c) { return c.position(); }, [](Transform& c, Vec3 v) { c.set_position(v); });
}
Tween DoMoveX(Transform* t, float to, float duration) { return MoveAxis(t, to, duration, Axis::X); }
Tween DoMoveY(Transform* t, float to, float duration) { return MoveAxis(t, to, duration, Axis::Y); }
Tween DoMoveZ(Transform* t, float to, float duration) { return MoveAxis(t, to, duration, Axis::Z); }
Tween DoLocalMove(Transform* t, Vec3 to, float duration) {
  return Property<Vec3>(t, to, duration, &LocalPosition, &SetLocalPosition);
}
Tween DoLocalMoveX(Transform* t, float to, float duration) { return LocalMoveAxis(t, to, duration, Axis::X); }
Tween DoLocalMoveY(Transform* t, float to, float duration) { return LocalMoveAxis(t, to, duration, Axis::Y); }
Tween DoLocalMoveZ(Transform* t, float to, float duration) { return LocalMoveAxis(t, to, duration, Axis::Z); }

Tween DoAnchorPos(RectTransform* r, Vec2 to, float duration) {
  return Property<Vec2>(
      r, to, duration, [](RectTransform& c) { return c.anchoredPosition(); },
      [](RectTransform& c, Vec2 v) { c.set_anchoredPosition(v); });
}
// The vector is rebuilt from the new x and the current y, so an x and a y tween can overlap.
Tween DoAnchorPosX(RectTransform* r, float to, float duration) {
  return Property<float>(
      r, to, duration, [](RectTransform& c) { return c.anchoredPosition().x; },
      [](RectTransform& c, float v) { c.set_anchoredPosition({v, c.anchoredPosition().y}); });
}
Tween DoAnchorPosY(RectTransform* r, float to, float duration) {
  return Property<float>(
      r, to, duration, [](RectTransform& c) { return c.anchoredPosition().y; },
      [](RectTransform& c, float v) { c.set_anchoredPosition({c.anchoredPosition().x, v}); });
}
Tween DoSizeDelta(RectTransform* r, Vec2 to, float duration) {
  return Property<Vec2>(
      r, to, duration, [](RectTransform& c) { return c.sizeDelta(); },
      [](RectTransform& c, Vec2 v) { c.set_sizeDelta(v); });
}

Tween DoScale(Transform* t, Vec3 to, float duration) {
  return Property<Vec3>(t, to, duration, &LocalScale, &SetLocalScale);
}
// All three axes head for the same number, so a scale of {2, 1, 1} sent to 1.5 ends uniform.
Tween DoScale(Transform* t, float to, float duration) { return DoScale(t, All(to), duration); }
Tween DoScaleX(Transform* t, float to, float duration) { return ScaleAxis(t, to, duration, Axis::X); }
Tween DoScaleY(Transform* t, float to, float duration) { return ScaleAxis(t, to, duration, Axis::Y); }

// Turns world angles; DoLocalRotate takes the same road with the local accessors.
Tween DoRotate(Transform* t, Vec3 to, float duration, RotateMode mode) {
  return Rotate(
      t, to, duration, mode, [](Transform& c) { return c.eulerAngles(); },
      [](Transform& c, Vec3 v) { c.set_eulerAngles(v); });
}
Tween DoLocalRotate(Transform* t, Vec3 to, float duration, RotateMode mode) {
  return Rotate(t, to, duration, mode, &LocalEuler, &SetLocalEuler);
}

// The setter writes the whole vector, so a local move of the same transform running alongside
// competes with the shake, and the later write in a step wins.
Tween DoShakePosition(Transform* t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, duration, strength, vibrato, randomness, fadeOut, &LocalPosition, &SetLocalPosition);
}
Tween DoShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DoShakePosition(t, duration, All(strength), vibrato, randomness, fadeOut);
}
Tween DoShakeRotation(Transform* t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, duration, strength, vibrato, randomness, fadeOut, &LocalEuler, &SetLocalEuler);
}
Tween DoShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DoShakeRotation(t, duration, All(strength), vibrato, randomness, fadeOut);
}
Tween DoShakeScale(Transform* t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, duration, strength, vibrato, randomness, fadeOut, &LocalScale, &SetLocalScale);
}
Tween DoShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DoShakeScale(t, duration, All(strength), vibrato, randomness, fadeOut);
}

// A punch path takes no random generator, so equal arguments are passed on without any draw from
// the manager. It is built before Path tests the transform, and is simply dropped when that is
// null.
Tween DoPunchPosition(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Path(t, tweening::MakePunchPath(duration, punch, vibrato, elasticity), duration, &LocalPosition,
              &SetLocalPosition);
}
Tween DoPunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Path(t, tweening::MakePunchPath(duration, punch, vibrato, elasticity), duration, &LocalScale,
              &SetLocalScale);
}
Tween DoPunchRotation(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Path(t, tweening::MakePunchPath(duration, punch, vibrato, elasticity), duration, &LocalEuler,
              &SetLocalEuler);
}

}  // namespace engine
