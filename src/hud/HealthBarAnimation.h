#pragma once
// HealthBarAnimation: lets a health-bar skin animate with the player's
// share of the bar. Every frame of a running game it poses `animationName`
// of `animator` (first layer) at the share the bar's slider shows, or at
// 1 minus it with `isReverse`, and stops the animator's own playback, so the
// pose follows the slider through its redraw tweens.
//
// The share taken is kept in `lastValue`: a rise is taken at any size while
// runWhenIncrease holds, a fall only beyond 0.0001 while runWhenDescrease
// holds (with it off the highest share reached stays). Outside PLAYING, and
// when the game, its bar, the bar's slider or the animator is missing, the
// frame is skipped, so the pose freezes during pause and game over.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HealthBarAnimation : public engine::Component {
  ENGINE_COMPONENT(HealthBarAnimation)

 public:
  static constexpr float kFallThreshold = 0.0001f;

  engine::Ref<engine::Animator> animator;
  std::string animationName;
  bool runWhenIncrease = true;
  bool runWhenDescrease = true;
  bool isReverse = false;
  float lastValue = -1;  // negative: no share taken yet

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
