#pragma once
// Where one layer of an animator is in its state machine, and how it moves.
//
// Time. A state's time runs at animator speed * state speed * its speed
// parameter (when it has one); a negative product holds the state still.
// normalizedTime counts passes: 2.5 is half-way through the third pass of a
// looping clip; a clip that does not loop keeps counting past 1 while it
// holds its last pose. Empty states and clips of length 0 time themselves as
// 1 s.
//
// Events. Playback fires a clip event at time t when a step moves the clip
// time from `previous` to `current` with previous < t <= current, and fires
// the events at exactly 0 when a pass starts: when a state is entered through
// a transition (at once), on the first step after Play / a reset at time 0,
// and on each loop wrap (after the wrapping pass's events up to its end). So
// an event fires once per pass, a looping clip's events fire again after the
// wrap, and a clip that does not loop fires each event once. Posing (Play,
// reset) fires nothing.
//
// Transitions. After each step the layer looks for a transition: the layer's
// any-state transitions first in declared order (one leading to the current
// state is skipped unless canTransitionToSelf), then the current state's in
// declared order; the first whose exit time is reached and whose conditions
// all hold is taken, and the triggers its conditions name are consumed. At
// most one transition per step.
// Exit time: for a looping clip with exitTime < 1 the transition can be taken
// only in the step whose normalised time crosses exitTime + k (k = 0, 1, ...),
// once per pass; otherwise as soon as normalizedTime >= exitTime.
// Duration: the destination starts `duration` seconds (animator-speed time)
// after the transition is taken, with no blending: until then the source
// state keeps playing (its events fire), IsInTransition is true and no other
// transition is looked for. Duration 0 switches in the same step. The
// destination starts at its `offset` (normalised).
#include <cstdint>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameterValues.h"

namespace engine {

class AnimatorLayerPlayback {
 public:
  // Enters the layer's default state at time 0 (events at 0 fire on the next step).
  void Reset(const AnimatorLayer& layer);
  // Jumps to `state` at `normalizedTime` (passes included), ending any transition.
  void Play(const AnimatorLayer& layer, int state, float normalizedTime);
  // Moves time by `deltaTime` (already scaled by the animator's speed),
  // appends the events that fire, then takes at most one transition.
  void Step(const AnimatorLayer& layer, float deltaTime, AnimatorParameterValues& parameters,
            std::vector<AnimationEvent>& fired);

  int state() const { return state_; }
  bool inTransition() const { return inTransition_; }
  int nextState() const { return inTransition_ ? next_ : -1; }
  double normalizedTime(const AnimatorLayer& layer) const;
  // The time to pose the current state's clip at, in clip seconds.
  float clipTime(const AnimatorLayer& layer) const;

  static double TimingLength(const AnimatorState& state);
  static float EffectiveSpeed(const AnimatorState& state, const AnimatorParameterValues& parameters);

 private:
  void Enter(const AnimatorLayer& layer, int state, float normalizedTime);
  void FireStart(const AnimatorState& state, std::vector<AnimationEvent>& fired);
  void Advance(const AnimatorState& state, double delta, std::vector<AnimationEvent>& fired);
  const AnimatorTransition* Select(const AnimatorLayer& layer, double before, double after,
                                   const AnimatorParameterValues& parameters) const;
  bool ExitTimeReached(const AnimatorState& state, const AnimatorTransition& t, double before, double after) const;

  int state_ = -1;
  int64_t passes_ = 0;     // completed passes of a looping clip
  double localTime_ = 0;   // seconds into the current pass (no bound when not looping)
  bool startPending_ = false;  // events at 0 fire on the next step
  bool firstStep_ = false;     // no step taken since the state was entered
  bool inTransition_ = false;
  int next_ = -1;
  float nextOffset_ = 0;
  double transitionElapsed_ = 0;
  double transitionDuration_ = 0;
};

}  // namespace engine
