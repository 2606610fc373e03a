/*
 * Eases the object towards its target plus a once-captured offset, with hasOffset_ shared by Awake
 * and LateUpdate so that whichever first sees a target fixes the offset.
 */
#include "gameplay/CameraFollow.h"

#include <limits>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

void CameraFollow::TakeOffset() {
  offset = transform()->position() - target->position();
  hasOffset_ = true;
}

void CameraFollow::Awake() {
  if (target) TakeOffset();
}

void CameraFollow::LateUpdate() {
  if (!target) {
    if (!warnedTarget_) engine::Log::Warning("CameraFollow on " + gameObject()->name() + " has no target");
    warnedTarget_ = true;
    return;
  }
  if (!hasOffset_) TakeOffset();
  // SmoothDamp carries its speed from frame to frame in velocity, so nothing else should reset it
  // mid-move; the infinite limit leaves that speed uncapped.
  transform()->set_position(engine::SmoothDamp(transform()->position(), target->position() + offset, velocity,
                                               smoothDamp, std::numeric_limits<float>::infinity(),
                                               engine::Time::deltaTime()));
}

void CameraFollow::RemapReferences(const engine::CloneMap& map) { map.Remap(target); }
