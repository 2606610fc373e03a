#pragma once
// ActivityHandlerId: the GUID a handler component is known by on the hub.
// A copy (an instantiated clone of the component) gets an id of its own, so
// the clone is a second handler rather than a refused duplicate.
#include <string>

#include "util/GuidUtil.h"

class ActivityHandlerId {
 public:
  ActivityHandlerId() : value_(GuidUtil::NewProcessGuid()) {}
  ActivityHandlerId(const ActivityHandlerId&) : ActivityHandlerId() {}
  ActivityHandlerId& operator=(const ActivityHandlerId&) { return *this; }
  const std::string& value() const { return value_; }

 private:
  std::string value_;
};
