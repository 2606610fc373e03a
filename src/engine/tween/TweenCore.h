#pragma once
// TweenCore: the shared state behind a Tween handle, and the playhead logic
// common to single tweens and sequences. Game code uses Tween and Sequence;
// this header is for the tween module's own kinds of tween.
//
// Time model. A tween's position runs from 0 (when it was created) through
// its delay, then through `loops` loops of `duration` seconds each. Goto(p)
// puts the tween in the state of position p: the first time p passes the
// delay the tween starts (Startup captures its start values from the target,
// then OnStart); every Goto writes the value of that moment (OnUpdate); the
// first time p reaches the end it completes (OnComplete). A top-level tween
// is advanced by the TweenManager once per frame and is killed when it
// completes (OnKill, which also follows Kill and a drop) unless auto-kill is
// off: such a kept tween stays at its end, alive, until it is restarted or
// killed, so a frequently replayed effect is built once; a tween inside a
// sequence is moved by the sequence instead, and may be rewound and played
// again by the sequence's loops.
//
// Targets. A tween with a target (any engine object) checks the target
// before each step: once the target reads empty the tween is dropped
// without touching the target again (no setter call, no OnComplete; OnKill
// still runs, as for any kill). A paused or kept top-level tween is checked
// every frame too, so none outlives its target.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/RecycledBlocks.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace engine {

// What each loop after the first does: start again, play backwards and
// forwards in turn, or carry on from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

namespace tweening {

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // --- settings -----------------------------------------------------------
  Ease ease = kDefaultEase;
  double delay = 0;
  double duration = 0;
  int loops = 1;  // -1: endless (a tween inside a sequence plays one loop)
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool relative = false;
  // Off: a top-level tween that reaches its end stays alive there (Restart
  // plays it again); it still goes when killed or when its target dies.
  bool autoKill = true;
  TweenId id;
  Ref<Object> target;
  bool hasTarget = false;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // --- control ------------------------------------------------------------
  bool paused = false;
  // Set when the tween is placed in a sequence; the manager then leaves it alone.
  bool nested = false;
  // Frame in which the tween was made: its first step in that same frame
  // advances it by zero, so its time counts from the moment it was made.
  int64_t createdFrame = 0;
  bool stepped = false;

  void SetTarget(const Object* object) {
    target = Ref<Object>(const_cast<Object*>(object));
    hasTarget = object != nullptr;
  }

  // --- state --------------------------------------------------------------
  bool finished() const { return finished_; }  // killed, completed at top level, or dropped
  bool started() const { return started_; }
  bool atEnd() const { return atEnd_; }
  double position() const { return position_; }
  int64_t loopIndex() const { return lastLoop_; }
  int64_t completedLoops() const { return lastLoop_ + (atEnd_ ? 1 : 0); }

  // -1 for endless; at least 1 otherwise; a zero-length tween plays once.
  int EffectiveLoops() const {
    if (duration <= 0) return 1;
    if (loops < 0) return nested ? 1 : -1;
    return loops == 0 ? 1 : loops;
  }
  double ActiveLength() const {
    int n = EffectiveLoops();
    return n < 0 ? std::numeric_limits<double>::infinity() : duration * n;
  }
  double FullLength() const { return delay + ActiveLength(); }

  // Target alive (or none set).
  bool TargetAlive() const { return !hasTarget || static_cast<bool>(target); }
  bool HasTarget(const HandleId& handle) const { return hasTarget && target.id() == handle; }

  // --- playhead -----------------------------------------------------------
  void Goto(double position, bool callbacks);
  // Top level: one frame's step.
  void Advance(double dt);
  // Jumps to the end (of the current loop when endless) with callbacks, then
  // kills a top-level tween.
  void Complete();
  void Kill(bool complete);
  // Back to the start values, not started over and not complete (a sequence
  // restarting its loop does this to what it holds).
  virtual void Rewind();
  // Plays again from the start, from the step of frame `frame` on (that
  // step advances it by zero, as for a new tween). Nothing is written now:
  // what it holds starts over when reached and reads its start values again
  // from the targets, so it runs from wherever they stand. Does nothing once
  // finished.
  void Restart(int64_t frame);
  // Back to "never started", writing nothing (Restart; a sequence does this
  // to what it holds). Kinds with state of their own reset it here too.
  virtual void ResetPlayhead();
  // Turns a value tween around: the target jumps to the given value now and
  // the tween runs back to the value it had.
  virtual void MakeFrom() {}
  // A sequence's hold on one of its tweens: does this tween target `handle`?
  virtual bool Targets(const HandleId& handle) const { return HasTarget(handle); }

 protected:
  // Called once, when the tween first passes its delay (target known alive).
  virtual void Startup() {}
  // Writes the state at `local` seconds into loop `loop`; `end` when at the
  // very end of the tween.
  virtual void Render(double local, int64_t loop, bool end, bool callbacks) = 0;
  // Called when the tween is finished (sequences finish what they hold).
  virtual void OnFinished() {}

  // Runs a callback, logging (not passing on) what it throws. It runs from
  // a holder it is moved into (a move never reaches the heap, as a copy of
  // a large capture would), so it may set another callback in its own slot; it
  // goes back to its slot afterwards unless another was set there or the
  // tween finished meanwhile (a finished tween lets go of its callbacks).
  void Fire(std::function<void()>& callback);
  void Finish();

  bool started_ = false;
  bool atEnd_ = false;
  bool finished_ = false;
  bool completing_ = false;
  double position_ = 0;
  int64_t lastLoop_ = 0;
};

// The fraction 0..1 of a loop shown for a Render call: reversed on the
// backward loops of a yoyo.
inline float LoopFraction(const TweenCore& t, double local, int64_t loop, bool end) {
  double f = end ? 1.0 : (t.duration > 0 ? local / t.duration : 0.0);
  if (t.loopType == LoopType::Yoyo && (loop % 2) == 1) f = 1.0 - f;
  return static_cast<float>(f);
}

// The frame count of the current world (0 without one): the frame a
// restart happens in.
int64_t CurrentFrame();

// Every kind of tween is made here: its state lives in a recycled block
// (RecycledBlocks), so a tween made in a warm frame allocates nothing and
// is built afresh, as a new one.
template <class T, class... Args>
std::shared_ptr<T> MakeTween(Args&&... args) {
  return std::allocate_shared<T>(RecycledAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace tweening
}  // namespace engine
