/*
 * Moves a layer's clock through its state, gathers the clip events it passes and then decides
 * whether to leave. Enter sets up a new state for Play, Reset and finished or instant transitions
 * alike. Step works in a fixed order: pending start events, Advance, then either the running
 * transition's clock or Select. Position is whole passes plus seconds into the current one, which
 * normalizedTime joins for the exit-time tests.
 */
#include "engine/anim/AnimatorLayerPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A huge step (a stalled frame on a very short clip) wraps at most this many
// times with events; the rest of the step is skipped over silently.
constexpr int kMaxWrapsPerStep = 64;

bool Loops(const AnimatorState& state) { return state.clip && state.clip->isLooping(); }

// Events with from < t <= to, in clip order.
void FireRange(const std::vector<AnimationEvent>& events, double from, double to, std::vector<AnimationEvent>& fired) {
  // The open lower end lets consecutive ranges share a bound without firing its event twice. A
  // range from 0 leaves out events at 0, which FireStart adds.
  for (const AnimationEvent& e : events)
    if (e.time > from && e.time <= to) fired.push_back(e);
}
}  // namespace

// The result is above 0 in every case, so normalizedTime and Advance can divide by it.
double AnimatorLayerPlayback::TimingLength(const AnimatorState& state) {
  return state.clip && state.clip->length() > 0 ? state.clip->length() : 1.0;
}

float AnimatorLayerPlayback::EffectiveSpeed(const AnimatorState& state, const AnimatorParameterValues& parameters) {
  float speed = state.speed;
  // An index outside the list, such as -1, leaves the state's own speed. The product may be
  // negative; Step clamps it to 0.
  if (state.speedParameter >= 0 && state.speedParameter < int(parameters.size()))
    speed *= parameters.GetFloat(state.speedParameter);
  return speed;
}

void AnimatorLayerPlayback::Reset(const AnimatorLayer& layer) { Play(layer, layer.defaultState, 0); }

void AnimatorLayerPlayback::Play(const AnimatorLayer& layer, int state, float normalizedTime) {
  Enter(layer, state, std::max(0.0f, normalizedTime));
}

void AnimatorLayerPlayback::Enter(const AnimatorLayer& layer, int state, float normalizedTime) {
  state_ = state;
  inTransition_ = false;
  next_ = -1;
  firstStep_ = true;
  startPending_ = normalizedTime == 0;
  const AnimatorState& s = layer.states[state];
  double length = TimingLength(s);
  // Looping at 2.25 on a 2 s clip gives passes_ 2 and localTime_ 0.5. Not looping at 1.5 gives
  // passes_ 0 and localTime_ 3, which normalizedTime still reports as 1.5.
  if (Loops(s)) {
    double whole = std::floor(double(normalizedTime));
    passes_ = int64_t(whole);
    localTime_ = (double(normalizedTime) - whole) * length;
  } else {
    passes_ = 0;
    localTime_ = double(normalizedTime) * length;
  }
}

double AnimatorLayerPlayback::normalizedTime(const AnimatorLayer& layer) const {
  if (state_ < 0) return 0;
  return double(passes_) + localTime_ / TimingLength(layer.states[state_]);
}

float AnimatorLayerPlayback::clipTime(const AnimatorLayer& layer) const {
  if (state_ < 0) return 0;
  const AnimatorState& s = layer.states[state_];
  if (!s.clip || s.clip->length() <= 0) return 0;
  return float(std::min(localTime_, double(s.clip->length())));
}

void AnimatorLayerPlayback::FireStart(const AnimatorState& state, std::vector<AnimationEvent>& fired) {
  // Cleared before the clip test, so a state without a clip does not stay pending.
  startPending_ = false;
  if (!state.clip) return;
  for (const AnimationEvent& e : state.clip->events())
    if (e.time == 0) fired.push_back(e);
}

void AnimatorLayerPlayback::Advance(const AnimatorState& state, double delta, std::vector<AnimationEvent>& fired) {
  if (delta <= 0) return;
  static const std::vector<AnimationEvent> kNone;
  const std::vector<AnimationEvent>& events = state.clip ? state.clip->events() : kNone;
  double length = TimingLength(state);
  if (!Loops(state)) {
    double before = localTime_;
    localTime_ += delta;
    // Time runs on past the end but the range stops there: from 0.9 by 0.3 on a 1 s clip fires
    // (0.9, 1], and later steps fire nothing.
    if (before < length) FireRange(events, before, std::min(localTime_, length), fired);
    return;
  }
  double remaining = delta;
  for (int wraps = 0;; ++wraps) {
    double target = localTime_ + remaining;
    // Landing exactly on the end counts as a wrap. On a 1 s clip at 0.75 with 0.5 to go, (0.75, 1]
    // fires, then the events at 0, then (0, 0.25].
    if (target < length) {
      FireRange(events, localTime_, target, fired);
      localTime_ = target;
      return;
    }
    FireRange(events, localTime_, length, fired);
    remaining = target - length;
    ++passes_;
    localTime_ = 0;
    if (wraps >= kMaxWrapsPerStep) {
      // The skipped passes still count: 10.5 s left on a 1 s clip adds 10 passes and leaves
      // localTime_ at 0.5.
      passes_ += int64_t(remaining / length);
      localTime_ = std::fmod(remaining, length);
      return;
    }
    FireStart(state, fired);
  }
}

bool AnimatorLayerPlayback::ExitTimeReached(const AnimatorState& state, const AnimatorTransition& t, double before,
                                            double after) const {
  if (!Loops(state) || t.exitTime >= 1) return after >= t.exitTime;
  // Once per pass: the first exitTime + k at or after `before` (strictly
  // after, unless this is the state's first step) must be reached by `after`.
  double k = std::max(0.0, std::ceil(before - t.exitTime));
  // With exitTime 0.75, a step from 1.9 to 2.8 gives k = 2 and mark 2.75, which is reached. A
  // later step starting at exactly 2.75 moves on to 3.75, so one crossing is not counted twice.
  double mark = t.exitTime + k;
  if (mark <= before && !firstStep_) mark += 1;
  return mark <= after;
}

const AnimatorTransition* AnimatorLayerPlayback::Select(const AnimatorLayer& layer, double before, double after,
                                                        const AnimatorParameterValues& parameters) const {
  const AnimatorState& current = layer.states[state_];
  auto takes = [&](const AnimatorTransition& t) {
    if (t.hasExitTime && !ExitTimeReached(current, t, before, after)) return false;
    return parameters.HoldAll(t.conditions);
  };
  for (const AnimatorTransition& t : layer.anyStateTransitions) {
    if (t.destination == state_ && !t.canTransitionToSelf) continue;
    if (takes(t)) return &t;
  }
  for (const AnimatorTransition& t : current.transitions)
    if (takes(t)) return &t;
  return nullptr;
}

void AnimatorLayerPlayback::Step(const AnimatorLayer& layer, float deltaTime, AnimatorParameterValues& parameters,
                                 std::vector<AnimationEvent>& fired) {
  if (state_ < 0 || state_ >= int(layer.states.size())) return;
  const AnimatorState& current = layer.states[state_];
  if (startPending_) FireStart(current, fired);
  double before = normalizedTime(layer);
  double speed = std::max(0.0f, EffectiveSpeed(current, parameters));
  Advance(current, double(deltaTime) * speed, fired);

  if (inTransition_) {
    // This clock ignores the state's speed, so a source state held at speed 0 still hands over.
    transitionElapsed_ += std::max(0.0f, deltaTime);
    if (transitionElapsed_ >= transitionDuration_) {
      Enter(layer, next_, nextOffset_);
      if (startPending_) FireStart(layer.states[state_], fired);
    }
    return;
  }

  double after = normalizedTime(layer);
  const AnimatorTransition* taken = Select(layer, before, after, parameters);
  // Cleared after Select, which reads it, and before Enter, which sets it again for the new state.
  firstStep_ = false;
  if (!taken) return;
  parameters.ConsumeTriggers(*taken);
  if (taken->duration <= 0) {
    Enter(layer, taken->destination, taken->offset);
    if (startPending_) FireStart(layer.states[state_], fired);
    return;
  }
  inTransition_ = true;
  next_ = taken->destination;
  nextOffset_ = taken->offset;
  transitionElapsed_ = 0;
  transitionDuration_ = taken->duration;
}

}  // namespace engine
