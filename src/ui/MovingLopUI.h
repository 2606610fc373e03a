#pragma once
// MovingLopUI: MovingLoop for a UI element: swings its anchored x between
// -range and +range about anchored x = 0, keeping the anchored y. The
// element's rectangle transform is looked up at each enable; an object
// without one does not move.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

class MovingLopUI : public engine::Component {
  ENGINE_COMPONENT(MovingLopUI)

 public:
  float range = 3;          // anchored-position units either side of 0
  float speed = 2;          // radians per second of game time; the sign is drawn at each enable
  float currentOffset = 0;  // the x of the latest frame
  float timeOffset = 0;     // phase shift, seconds, drawn at each enable
  engine::Vec3 targetPosition;  // (x, anchored y, 0) of the latest frame
  engine::Ref<engine::RectTransform> rectTransform;

  void OnEnable() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
