#pragma once
// AnimationTick: an animation trigger on the beat. Each tick of the beat
// clock runs Trigger() (flash rule included), then fires the chained
// DoTrigger list in order. The clock ticks it while its object is active and
// listed, whether or not this component is enabled.
#include <vector>

#include "engine/core/Ref.h"
#include "gameplay/AnimationTrigger.h"
#include "ui/IBeatTickListener.h"

class AnimationTick : public AnimationTrigger, public IBeatTickListener {
  ENGINE_COMPONENT(AnimationTick)

 public:
  std::vector<engine::Ref<DoTrigger>> triggers;  // fired after the animation trigger on every beat
  int tickCount = 0;                             // beats received

  // `bpm` is not used: every beat acts the same.
  void Tick(int bpm) override;
  void RemapReferences(const engine::CloneMap& map) override;
};
