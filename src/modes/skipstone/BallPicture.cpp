#include "modes/skipstone/BallPicture.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Skipstone {

void BallPicture::LateUpdate() {
  const engine::Transform* part = follow.get();
  if (!part) return;
  engine::Transform* own = transform();
  own->set_position(part->position());
  // The part's scale is (across, across, along its heading); the picture
  // stretches the same way on screen: sideways for the share of the heading
  // that runs across the road, upright for the share that runs along it.
  const engine::Vec3 stretch = part->localScale();
  const engine::Vec3 euler = part->eulerAngles();
  const float sideways = std::fabs(std::sin(euler.y * engine::kDeg2Rad) * std::cos(euler.x * engine::kDeg2Rad));
  const float upright = std::sqrt(std::fmax(0.0f, 1 - sideways * sideways));
  const float across = stretch.x, along = stretch.z;
  own->set_localScale({restScale.x * (across + (along - across) * sideways),
                       restScale.y * (across + (along - across) * upright), restScale.z});
}

void BallPicture::RemapReferences(const engine::CloneMap& map) { map.Remap(follow); }

}  // namespace Skipstone
