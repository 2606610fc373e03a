#pragma once
// AnimationTick: an animation trigger on the beat: every tick fires its
// DoTrigger list in order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/IBeatTickListener.h"

class DoTrigger;

class AnimationTick : public engine::Component, public IBeatTickListener {
  ENGINE_COMPONENT(AnimationTick)

 public:
  std::vector<engine::Ref<DoTrigger>> triggers;
  int tickCount = 0;

  void Tick(int bpm) override;
  void RemapReferences(const engine::CloneMap& map) override;
};
