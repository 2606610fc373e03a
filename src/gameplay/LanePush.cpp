/*
 * Eases a lane target's local y towards a goal in Update; a one-shot press chains a second move
 * back to 0 when the first ends.
 */
#include "gameplay/LanePush.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

void LanePush::Press(float depth, bool returnAfter) {
  MoveTo(depth);
  returnAfter_ = returnAfter;
}

void LanePush::Release() {
  MoveTo(0);
  returnAfter_ = false;
}

void LanePush::MoveTo(float y) {
  from_ = transform()->localPosition().y;
  to_ = y;
  elapsed_ = 0;
  startFrame_ = engine::Time::frameCount();
  moving_ = true;
}

void LanePush::Update() {
  if (!moving_) return;
  if (engine::Time::frameCount() != startFrame_) elapsed_ += engine::Time::deltaTime();
  const float f = std::min(elapsed_ / kMoveSeconds, 1.0f);
  // The last step uses the goal itself, so rounding in the ease cannot leave the target slightly
  // off.
  const float y = f >= 1 ? to_ : from_ + (to_ - from_) * engine::EaseValue(engine::kDefaultEase, f);
  const engine::Vec3 at = transform()->localPosition();
  transform()->set_localPosition({at.x, y, at.z});
  if (f < 1) return;
  moving_ = false;
  // Release clears returnAfter_, so the way back does not start yet another move.
  if (returnAfter_) Release();
}
