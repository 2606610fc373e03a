#pragma once
// BaseObjectEnableCondition: a scene component that answers whether the
// object a conditional controller sits on may show. It does no work of its
// own; the controllers ask it, whether or not its own object is active.
#include "engine/core/Component.h"

class BaseObjectEnableCondition : public engine::Component {
 public:
  virtual bool IsEnabled() = 0;
};
