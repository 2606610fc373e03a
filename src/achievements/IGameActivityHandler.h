#pragma once
// IGameActivityHandler: a receiver of activities on GameActivityCenter.
// Handlers are scene components (the hub keeps them as Refs); each one
// makes a GUID id when it is created, registers when it starts and
// unregisters in Dispose, which it calls when it is destroyed. The classes
// it takes come from its own class's ACTIVITY_HANDLER declaration.
#include <memory>
#include <string>

#include "achievements/ActivityHandlerAttribute.h"
#include "achievements/GameActivityBase.h"

class IGameActivityHandler {
 public:
  virtual ~IGameActivityHandler() = default;
  virtual const std::string& Id() const = 0;
  virtual void Handle(const std::shared_ptr<GameActivityBase>& activity) = 0;
  virtual void Dispose() = 0;
  // The declaration of the handler's own class; none for a class that has
  // no declaration of its own.
  virtual const ActivityHandlerAttribute* HandlerAttribute() const { return nullptr; }
};
