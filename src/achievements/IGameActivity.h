#pragma once
// IGameActivity: one activity passed through GameActivityCenter. `Id` names
// it on the hub; `ToGameEvent` builds a new event for every call, so one
// filter cannot change what the next one reads; a one-shot activity is
// dropped after the first dispatch pass even when no handler takes it.
#include <memory>
#include <string>

#include "achievements/IGameEvent.h"

class IGameActivity {
 public:
  virtual ~IGameActivity() = default;
  virtual const std::string& Id() const = 0;
  virtual std::shared_ptr<IGameEvent> ToGameEvent() const = 0;
  virtual bool IsOneShot() const { return false; }
};
