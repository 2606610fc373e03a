#pragma once
// GroupObjectEnableController: shows its object while its remote switch is
// one of objectEnableConfigValues (an empty list never matches) and its
// conditions hold. See RemoteSwitchEnableController for when it evaluates.
#include <string>
#include <vector>

#include "online/conditional/RemoteSwitchEnableController.h"

class GroupObjectEnableController : public RemoteSwitchEnableController {
  ENGINE_COMPONENT(GroupObjectEnableController)

 public:
  std::vector<int32_t> objectEnableConfigValues;
  // Free text for the scene author; nothing reads it.
  std::string note;

 protected:
  bool Accepts(int32_t value) const override;
};
