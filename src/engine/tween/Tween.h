#pragma once
// Tween: a handle to a running tween. Handles share the tween's state, so a
// copy controls the same tween; a handle outlives its tween safely (once the
// tween is finished IsActive() is false and the controls do nothing). An
// empty handle (made with no world) also does nothing.
//
// Setters chain:  DoMoveX(t, 5, 1).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(fn);
// Settings take effect from the next step; change them before the tween
// starts (delay, loops, ease) for a predictable result.
//
// Defaults: ease OutQuad (kDefaultEase), no delay, one loop, scaled time.
#include <functional>
#include <limits>
#include <memory>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// How a rotation tween reaches its end angles: Fast takes the short way
// (each axis turns at most 180 degrees); FastBeyond360 turns the full
// difference (a difference of 360 turns all the way round); the two Add
// modes add the given angles to the current ones (local or world angles, by
// which shortcut is used).
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

template <class Self>
class TweenControls {
 public:
  Self& SetEase(Ease ease) { if (core_) core_->ease = ease; return self(); }
  Self& SetDelay(float seconds) { if (core_) core_->delay = seconds > 0 ? seconds : 0; return self(); }
  // count: number of loops, -1 endless (0 counts as 1).
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    if (core_) { core_->loops = count; core_->loopType = type; }
    return self();
  }
  // true: runs on unscaled (real) time, ignoring the time scale.
  Self& SetUpdate(bool unscaledTime) { if (core_) core_->unscaled = unscaledTime; return self(); }
  Self& SetId(TweenId id) { if (core_) core_->id = std::move(id); return self(); }
  // The object the tween works on: when it is destroyed the tween is dropped.
  Self& SetTarget(const Object* target) { if (core_) core_->SetTarget(target); return self(); }
  // The end value is an offset from the start value.
  Self& SetRelative(bool value = true) { if (core_) core_->relative = value; return self(); }
  // Runs from the given value back to the current one; the target takes the
  // given value at once. Call after SetRelative when both are wanted.
  Self& From() { if (core_) core_->MakeFrom(); return self(); }
  Self& OnStart(std::function<void()> fn) { if (core_) core_->onStart = std::move(fn); return self(); }
  Self& OnUpdate(std::function<void()> fn) { if (core_) core_->onUpdate = std::move(fn); return self(); }
  // After each loop (and at the end).
  Self& OnStepComplete(std::function<void()> fn) { if (core_) core_->onStepComplete = std::move(fn); return self(); }
  Self& OnComplete(std::function<void()> fn) { if (core_) core_->onComplete = std::move(fn); return self(); }
  // When the tween ends for any reason: completed, killed, or dropped because its target died.
  Self& OnKill(std::function<void()> fn) { if (core_) core_->onKill = std::move(fn); return self(); }
  // false: the tween stays alive at its end instead of being killed there,
  // so it can be restarted (kept effects). Kill it when done with it.
  Self& SetAutoKill(bool value) { if (core_) core_->autoKill = value; return self(); }
  Self& Pause() { if (core_) core_->paused = true; return self(); }
  Self& Play() { if (core_) core_->paused = false; return self(); }

  // Ends the tween now; with `complete` it first jumps to its end values and
  // runs OnComplete. An endless tween completes at the end of its current loop.
  void Kill(bool complete = false) { if (core_) core_->Kill(complete); }
  void Complete() { if (core_) core_->Complete(); }
  // Plays again from the start, unpaused, timed from this frame; what it
  // holds reads its start values again when reached (see TweenCore).
  void Restart() { if (core_) core_->Restart(tweening::CurrentFrame()); }

  // Re-aims a value tween (float, Vec2, Vec3 or Color: T must be the
  // tween's own value type) at a new end value; with `restart` it then plays
  // again from where its target stands now, timed from this frame, so a kept
  // tween follows a changing goal without a new tween per change. Without
  // it, the running play heads from its start to the new end. False (and
  // nothing changed) for an empty or finished handle or another kind of
  // tween: the caller then makes a new one.
  template <class T>
  bool ChangeEndValue(T end, bool restart = true) {
    auto* value = core_ ? dynamic_cast<tweening::ValueTween<T>*>(core_.get()) : nullptr;
    if (!value || value->finished()) return false;
    value->ChangeEnd(end, restart);
    if (restart) value->Restart(tweening::CurrentFrame());
    return true;
  }

  bool IsActive() const { return core_ && !core_->finished(); }
  bool IsPlaying() const { return IsActive() && !core_->paused; }
  bool IsComplete() const { return core_ && core_->atEnd(); }
  // Seconds played past the delay (all loops so far with includeLoops).
  float Elapsed(bool includeLoops = true) const {
    if (!core_) return 0;
    double played = core_->position() - core_->delay;
    if (played <= 0) return 0;
    if (!includeLoops) played -= core_->duration * static_cast<double>(core_->loopIndex());
    return static_cast<float>(played);
  }
  // Length of one loop, or of all loops with includeLoops (infinity when endless); no delay.
  float Duration(bool includeLoops = true) const {
    if (!core_) return 0;
    return static_cast<float>(includeLoops ? core_->ActiveLength() : core_->duration);
  }
  int CompletedLoops() const { return core_ ? static_cast<int>(core_->completedLoops()) : 0; }

  bool valid() const { return core_ != nullptr; }
  const std::shared_ptr<tweening::TweenCore>& core() const { return core_; }

 protected:
  TweenControls() = default;
  explicit TweenControls(std::shared_ptr<tweening::TweenCore> core) : core_(std::move(core)) {}
  std::shared_ptr<tweening::TweenCore> core_;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<tweening::TweenCore> core) : TweenControls(std::move(core)) {}
};

}  // namespace engine
