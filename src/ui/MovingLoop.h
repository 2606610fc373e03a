#pragma once
// MovingLoop: swings its object left and right along the world x axis,
// between -range and +range about world x = 0 (not about where it was
// placed), on the scaled game time since start; y and z are left as they
// are. Each enable draws a new phase and direction (see Swing). Disabling
// the component stops the swing where it is; enabled again, it resumes at
// the position the formula gives for the current time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class MovingLoop : public engine::Component {
  ENGINE_COMPONENT(MovingLoop)

 public:
  float range = 3;         // world units either side of x = 0
  float speed = 2;         // radians per second of game time; the sign is drawn at each enable
  float currentOffset = 0; // the x of the latest frame
  float timeOffset = 0;    // phase shift, seconds, drawn at each enable
  engine::Vec3 targetPosition;

  void OnEnable() override;
  void Update() override;
};
