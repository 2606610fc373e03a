/*
 * Computes x afresh from the absolute game time in each Update, using the speed and offset that
 * OnEnable had Swing redraw.
 */
#include "ui/MovingLoop.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "ui/Swing.h"

void MovingLoop::OnEnable() { Swing::Redraw(speed, timeOffset); }

void MovingLoop::Update() {
  currentOffset = Swing::OffsetAt(engine::Time::time(), range, speed, timeOffset);
  const engine::Vec3 now = transform()->position();
  targetPosition = {currentOffset, now.y, now.z};
  transform()->set_position(targetPosition);
}
