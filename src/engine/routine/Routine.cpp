/*
 * Turns each awaited wait into a WaitCondition, which is stored in the state shared by a routine
 * chain when a frame suspends. A driver attaches that state first; ResumeLeaf then continues the
 * chain's innermost frame. Step does both for a routine driven by hand, whether or not its wait is
 * over.
 */
#include "engine/routine/Routine.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

using Kind = WaitCondition::Kind;

// Needs a non-null state. The stamps let the scheduler tell a later frame or fixed step from the
// one the wait began in; a re-armed condition gets fresh ones here.
void Routine::promise_type::SetWait(WaitCondition c) {
  if (World* w = World::Current()) {
    c.frame = w->time().frameCount;
    c.fixedStep = w->routines().fixedStepCount();
  }
  state->wait = std::move(c);
}

namespace {
// A wait of `seconds` from `now`; a length that is not a finite number of
// zero or more ends at once (the scheduler still waits for the next frame)
// and is kept so the scheduler can name the routine's host in a warning.
WaitCondition TimedWait(Kind kind, double now, float seconds) {
  WaitCondition c{kind};
  const bool valid = std::isfinite(seconds) && seconds >= 0;
  // At now = 10, a length of 0.5 gives 10.5, while -1 or NaN gives 10, which has already passed by
  // the next frame.
  c.until = valid ? now + seconds : now;
  if (!valid) c.refusedSeconds = seconds;
  return c;
}
}  // namespace

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  return {TimedWait(Kind::Seconds, World::Current() ? World::Current()->time().time : 0, w.seconds)};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  return {TimedWait(Kind::SecondsRealtime, World::Current() ? World::Current()->time().realtimeSinceStartup : 0,
                    w.seconds)};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  return {WaitCondition{Kind::NextFrame}};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
  return {WaitCondition{Kind::FixedUpdate}};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
  return {WaitCondition{Kind::EndOfFrame}};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  WaitCondition c{Kind::Until};
  c.ready = std::move(w.predicate);
  return {std::move(c)};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
  WaitCondition c{Kind::Until};
  // Negated here so that the scheduler polls both predicate waits as Until.
  c.ready = [p = std::move(w.predicate)] { return !p(); };
  return {std::move(c)};
}

void Routine::Attach(RoutineState* state) {
  if (!handle_) return;
  handle_.promise().state = state;
  state->leaf = handle_;
}

void Routine::ResumeLeaf() {
  if (!handle_ || handle_.done()) return;
  RoutineState* state = handle_.promise().state;
  std::coroutine_handle<> leaf = state && state->leaf ? state->leaf : std::coroutine_handle<>(handle_);
  if (state) {
    // Cleared before resuming, since the frame sets its next wait and value while it runs;
    // clearing afterwards would wipe them.
    state->wait = WaitCondition{};
    state->current.reset();
  }
  leaf.resume();
}

bool Routine::Step() {
  if (!handle_) return false;
  if (!handle_.promise().state) {
    // Made only once: attaching again would point the leaf back at the root while a nested child
    // is suspended.
    ownState_ = std::make_unique<RoutineState>();
    Attach(ownState_.get());
  }
  if (!handle_.done()) ResumeLeaf();
  if (handle_.done()) {
    // The exception stays in the promise, so a further Step throws it again.
    if (auto e = handle_.promise().exception) std::rethrow_exception(e);
    return false;
  }
  return true;
}

const std::any& Routine::Current() const {
  static const std::any empty;
  if (!handle_ || !handle_.promise().state) return empty;
  return handle_.promise().state->current;
}

const WaitCondition& Routine::Waiting() const {
  static const WaitCondition none;
  if (!handle_ || !handle_.promise().state) return none;
  return handle_.promise().state->wait;
}

}  // namespace engine
