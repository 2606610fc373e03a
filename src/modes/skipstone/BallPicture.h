#pragma once
// BallPicture: the flat picture of the ball. The jumping part turns to look
// along its motion and stretches along that heading; a flat picture carried
// by it would turn edge-on to the tilted camera. The picture instead stays
// upright beside the part: every frame, after the ball has moved (and while
// it falls once released), it takes the part's place and shows the part's
// stretch along the heading as it looks on screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Skipstone {

class BallPicture : public engine::Component {
  ENGINE_COMPONENT(BallPicture)

 public:
  engine::Ref<engine::Transform> follow;
  // The picture's scale when the part is not stretched.
  engine::Vec3 restScale{1, 1, 1};

  void LateUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Skipstone
