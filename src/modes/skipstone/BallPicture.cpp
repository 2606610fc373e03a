#include "modes/skipstone/BallPicture.h"

#include "engine/core/Transform.h"

namespace Skipstone {

void BallPicture::LateUpdate() {
  const engine::Transform* part = follow.get();
  if (!part) return;
  engine::Transform* own = transform();
  own->set_position(part->position());
  // The part's scale is (across, across, along its heading).
  const engine::Vec3 stretch = part->localScale();
  own->set_localScale({restScale.x * stretch.x, restScale.y * stretch.z, restScale.z});
}

void BallPicture::RemapReferences(const engine::CloneMap& map) { map.Remap(follow); }

}  // namespace Skipstone
