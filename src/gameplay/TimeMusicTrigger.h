#pragma once
// TimeMusicTrigger: fires its trigger actions once, when the song's play time
// is strictly greater than `timeTrigger`. It watches the running game's play
// time every frame (nothing happens while no game controller exists), and
// the game's skip-ahead drives CheckAndTrigger so that times skipped over
// still fire. `isTriggered` is set before the first action runs and never
// cleared.
//
// `numTriggerRandom` 0 or less fires every action in order; 1 or more fires
// that many distinct actions chosen at random (RandomUtil's shared
// generator), and the count actually taken is stored back. Empty or
// destroyed actions are skipped. `onTrigger` runs after the actions.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class DoTrigger;

class TimeMusicTrigger : public engine::Component {
  ENGINE_COMPONENT(TimeMusicTrigger)

 public:
  float timeTrigger = 0;
  std::vector<engine::Ref<DoTrigger>> triggers;  // the actions
  int numTriggerRandom = 0;
  engine::Event<> onTrigger;
  bool isTriggered = false;

  float TimeTrigger() const { return timeTrigger; }

  // Fires when `time` is past the trigger time and it has not fired yet.
  void CheckAndTrigger(float time);
  // Marks it fired without firing anything, on the same condition.
  void SkipAll(float time);

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  bool IsDue(float time) const { return !isTriggered && time > timeTrigger; }
  void FireActions();
};
