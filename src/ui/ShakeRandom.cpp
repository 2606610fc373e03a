/*
 * Repeats a rotation shake after a wait drawn once per object, with the component serving as the
 * tween id that links Start to OnDestroy.
 */
#include "ui/ShakeRandom.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "util/RandomUtil.h"

void ShakeRandom::Start() {
  // Both ends included: the upper bound of the draw is the float just above maxTime.
  if (minTime < maxTime) {
    std::uniform_real_distribution<float> draw(minTime, std::nextafter(maxTime, maxTime + 1));
    // The widened draw can land just above maxTime, so it is cut back.
    interval = std::min(draw(RandomUtil::Generator()), maxTime);
  } else {
    // Equal or reversed bounds skip the draw: 5 and 3 give 5.
    interval = minTime;
  }
  engine::NewSequence()
      .Append(engine::DoShakeRotation(transform(), timeShake, strengthRotate, 10, 90, true))
      .PrependInterval(interval)
      .SetLoops(1000, engine::LoopType::Restart)
      .SetId(engine::TweenId(this));
}

void ShakeRandom::OnDestroy() { engine::Tweens::KillById(engine::TweenId(this), false); }
