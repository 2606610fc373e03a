#pragma once
// ParallaxBackground: moves a scenery layer by `parallaxEffectMultiplier`
// times the movement of the running game's background, so layers drift at
// their own rate when the camera focus moves the background (0: no movement
// of its own, 1: along with it). The movement comes on top of whatever the
// layer's parent gives it.
//
// Late in each frame it moves its world x and y (never z) by its share of
// the background's movement since the frame before, at once: where a tween
// over the frame would end, without a tween per axis and frame (tweens
// started every frame each read their start before the one before them had
// landed, so the layer kept only every other frame's movement).
// Outside a game it does nothing; a background it lost (a restaged game)
// is looked up again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class ParallaxBackground : public engine::Component {
  ENGINE_COMPONENT(ParallaxBackground)

 public:
  float parallaxEffectMultiplier = 0;
  engine::Ref<engine::Transform> backgroundTransform;
  engine::Vec3 lastBackgroundPosition;

  void SetValue(float multiplier);

  void Start() override;
  void LateUpdate() override;

 private:
  // The running game's background, remembered with its position; false
  // outside a game or while the game has none.
  bool FindBackground();
};
