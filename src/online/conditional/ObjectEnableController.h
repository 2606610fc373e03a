#pragma once
// ObjectEnableController: shows its object while its remote switch is above
// zero (0 and negative values hide) and its conditions hold. See
// RemoteSwitchEnableController for when it evaluates.
#include "online/conditional/RemoteSwitchEnableController.h"

class ObjectEnableController : public RemoteSwitchEnableController {
  ENGINE_COMPONENT(ObjectEnableController)

 protected:
  bool Accepts(int32_t value) const override { return value > 0; }
};
