/*
 * Moves a tween's playhead and turns each position into a start, a Render call and callbacks.
 * Advance and Complete both go through Goto, which drops a tween whose target is gone, starts it
 * once its delay has passed, renders, then fires callbacks. A callback may kill its own tween, so
 * Goto reads finished_ again before it goes on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine::tweening {

void TweenCore::Fire(std::function<void()>& callback) {
  if (!callback) return;
  std::function<void()> running = std::move(callback);
  // A moved-from std::function is left in an unspecified state, so the slot is emptied by hand;
  // the test after the call relies on it.
  callback = nullptr;
  try {
    running();
  } catch (const std::exception& e) {
    Log::Error(std::string("Tween callback: ") + e.what());
  } catch (...) {
    Log::Error("Tween callback: unknown exception");
  }
  if (!callback && !finished_) callback = std::move(running);
}

void TweenCore::Goto(double position, bool callbacks) {
  if (finished_) return;
  if (!TargetAlive()) {
    Finish();  // dropped: the dead target is never touched
    return;
  }
  position = std::max(position, 0.0);
  position_ = position;
  if (position < delay) {
    if (started_) {  // moved back before the start: show the start values
      atEnd_ = false;
      lastLoop_ = 0;
      Render(0, 0, false, false);
    }
    return;
  }
  if (!started_) {
    started_ = true;
    Startup();
    if (callbacks) {
      Fire(onStart);
      if (finished_) return;
    }
  }

  double active = position - delay;
  int n = EffectiveLoops();
  bool end = completing_ || (n >= 0 && active >= duration * n);
  int64_t loop = 0;
  double local = 0;
  if (end) {
    if (n >= 0) {
      loop = n - 1;
    } else if (duration > 0) {  // completing an endless tween: the end of its current loop
      loop = static_cast<int64_t>(std::floor(active / duration));
    }
    local = duration;
  } else if (duration > 0) {
    // With delay 0.5, duration 2 and 3 loops, position 5.5 gives active 5, loop 2 and local 1.
    loop = static_cast<int64_t>(std::floor(active / duration));
    local = active - static_cast<double>(loop) * duration;
  }

  bool wasEnd = atEnd_;
  int64_t previousLoop = lastLoop_;
  atEnd_ = end;
  lastLoop_ = loop;
  Render(local, loop, end, callbacks);
  if (finished_ || !callbacks) return;
  // The end of the last loop leaves the index at n - 1, so reaching the end is tested as well as a
  // rise in the index.
  if (loop > previousLoop || (end && !wasEnd)) {
    Fire(onStepComplete);
    if (finished_) return;
  }
  Fire(onUpdate);
  if (finished_) return;
  if (end && !wasEnd) Fire(onComplete);
}

void TweenCore::Advance(double dt) {
  if (finished_) return;
  if (atEnd_ && !autoKill) {  // kept at its end: only its target's death ends it
    if (!TargetAlive()) Finish();
    return;
  }
  Goto(position_ + dt, true);
  // atEnd_ is read after Goto because an OnComplete that calls Restart clears it, and the tween
  // then lives on.
  if (!finished_ && atEnd_ && !nested && autoKill) Finish();
}

void TweenCore::Complete() {
  if (finished_) return;
  completing_ = true;
  double endPosition = EffectiveLoops() < 0 ? std::max(position_, delay) : FullLength();
  Goto(endPosition, true);
  completing_ = false;
  if (!finished_ && !nested && autoKill) Finish();
}

void TweenCore::Kill(bool complete) {
  if (finished_) return;
  if (complete) Complete();
  Finish();
}

void TweenCore::Rewind() {
  if (finished_) return;
  // started_ stays true, so playing on reuses the start values already captured; ResetPlayhead
  // clears it, and Startup then runs again.
  if (started_) Render(0, 0, false, false);
  position_ = 0;
  atEnd_ = false;
  lastLoop_ = 0;
}

void TweenCore::Restart(int64_t frame) {
  if (finished_) return;
  ResetPlayhead();
  paused = false;
  createdFrame = frame;
  stepped = false;
}

void TweenCore::ResetPlayhead() {
  started_ = false;
  position_ = 0;
  atEnd_ = false;
  lastLoop_ = 0;
}

void TweenCore::Finish() {
  if (finished_) return;
  // Set before the callbacks run, so a Kill from inside onKill returns at once and Fire does not
  // put onKill back.
  finished_ = true;
  OnFinished();
  Fire(onKill);
  // Callbacks may hold handles to this very tween; letting go of them here
  // keeps such a loop from outliving the tween.
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

}  // namespace engine::tweening
