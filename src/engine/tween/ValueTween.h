#pragma once
// ValueTween<T>: a tween of a float, Vec2, Vec3 or Color read through a getter
// and written through a setter. The start value is read when the tween
// starts (after its delay), not when it is made, so tweens queued one after
// another on the same property each start from where the previous one left it.
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::tweening {

// start + delta * f for each kind of value (Color has no + or - of its own).
inline float Offset(float start, float delta, float f) { return start + delta * f; }
inline Vec2 Offset(Vec2 start, Vec2 delta, float f) { return start + delta * f; }
inline Vec3 Offset(Vec3 start, Vec3 delta, float f) { return start + delta * f; }
inline Color Offset(Color s, Color d, float f) { return {s.r + d.r * f, s.g + d.g * f, s.b + d.b * f, s.a + d.a * f}; }
inline float Difference(float a, float b) { return a - b; }
inline Vec2 Difference(Vec2 a, Vec2 b) { return a - b; }
inline Vec3 Difference(Vec3 a, Vec3 b) { return a - b; }
inline Color Difference(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Sum(float a, float b) { return a + b; }
inline Vec2 Sum(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Sum(Vec3 a, Vec3 b) { return a + b; }
inline Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <class T>
class ValueTween final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Given the start and the requested end, the end actually used (rotations
  // use this to take the short way round).
  using EndResolver = std::function<T(T start, T end)>;

  ValueTween(Getter getter, Setter setter, T end, double seconds)
      : getter_(std::move(getter)), setter_(std::move(setter)), requestedEnd_(end), end_(end) {
    duration = seconds;
  }
  void set_endResolver(EndResolver resolver) { resolveEnd_ = std::move(resolver); }

  T startValue() const { return start_; }
  T endValue() const { return end_; }

  void MakeFrom() override {
    if (finished() || !TargetAlive() || !getter_) return;
    T current = getter_();
    T from = relative ? Sum(current, end_) : end_;
    start_ = from;
    end_ = resolveEnd_ ? resolveEnd_(from, current) : current;
    captured_ = true;
    madeFrom_ = true;
    if (setter_) setter_(from);
  }

  // Aims the tween at a new end. With `restart` the caller plays it again,
  // so the start is read afresh and the end worked out from it (a From
  // tween becomes a plain one); without, it goes on from its start towards
  // the new end.
  void ChangeEnd(T end, bool restart) {
    requestedEnd_ = end;
    if (restart) {
      madeFrom_ = false;
      return;
    }
    if (!captured_) {
      end_ = end;
      return;
    }
    const T aimed = relative ? Sum(start_, end) : end;
    end_ = resolveEnd_ ? resolveEnd_(start_, aimed) : aimed;
  }

  // A restart reads the start again, so the end is worked out again from the
  // requested one; a From tween keeps the values it was turned around with.
  void ResetPlayhead() override {
    TweenCore::ResetPlayhead();
    if (madeFrom_) return;
    captured_ = false;
    end_ = requestedEnd_;
  }

 protected:
  void Startup() override {
    if (captured_) return;
    captured_ = true;
    start_ = getter_ ? getter_() : T{};
    T end = relative ? Sum(start_, end_) : end_;
    end_ = resolveEnd_ ? resolveEnd_(start_, end) : end;
  }

  void Render(double local, int64_t loop, bool end, bool /*callbacks*/) override {
    if (!setter_) return;
    float f = EaseValue(ease, LoopFraction(*this, local, loop, end));
    int64_t carried = loopType == LoopType::Incremental ? loop : 0;
    if (carried == 0 && f == 1.0f) {
      setter_(end_);  // land exactly
    } else if (carried == 0 && f == 0.0f) {
      setter_(start_);
    } else {
      setter_(Offset(start_, Difference(end_, start_), f + static_cast<float>(carried)));
    }
  }

 private:
  Getter getter_;
  Setter setter_;
  EndResolver resolveEnd_;
  T requestedEnd_;
  T start_{};
  T end_;
  bool captured_ = false;
  bool madeFrom_ = false;
};

}  // namespace engine::tweening
