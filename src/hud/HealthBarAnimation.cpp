/*
 * Poses the animator from the bar's slider instead of its health, filtering small falls through
 * lastValue.
 */
#include "hud/HealthBarAnimation.h"

#include "hud/HealthBar.h"
#include "hud/RunningGame.h"

void HealthBarAnimation::Update() {
  if (!animator) return;
  const GameController* game = RunningGame();
  if (!game || !game->isPlaying() || !game->healthBar || !game->healthBar->iconSlider) return;
  const float share = game->healthBar->iconSlider->value();
  // From 0.5, a dip to 0.49995 is ignored, while a fall to 0.4 is taken.
  if (lastValue < 0 || (share > lastValue && runWhenIncrease) ||
      (share - lastValue < -kFallThreshold && runWhenDescrease))
    lastValue = share;
  animator->Play(animationName, 0, isReverse ? 1 - lastValue : lastValue);
  animator->set_speed(0);
}

void HealthBarAnimation::RemapReferences(const engine::CloneMap& map) { map.Remap(animator); }
