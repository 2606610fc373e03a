#pragma once
// AppTrackingController: where a platform that requires it would ask the
// player for tracking consent. This platform asks for none, so creating it
// and StartTracking do nothing.
#include "engine/core/Component.h"

class AppTrackingController : public engine::Component {
  ENGINE_COMPONENT(AppTrackingController)

 public:
  void StartTracking() {}
};
