#pragma once
// ActivityHandlerAttribute: the activity classes one handler class takes.
// Classes compare by their own name, so a subclass of a listed activity is
// not taken unless it is listed itself. A handler class declares its list
// with ACTIVITY_HANDLER inside its own body; the declaration answers only
// for that exact class, so a subclass that declares nothing receives
// nothing.
#include <cstring>
#include <typeinfo>
#include <vector>

class ActivityHandlerAttribute {
 public:
  template <class... Activities>
  static ActivityHandlerAttribute Of() {
    ActivityHandlerAttribute attribute;
    (attribute.names_.push_back(typeid(Activities).name()), ...);
    return attribute;
  }

  bool CanHandle(const std::type_info& activityType) const {
    for (const char* name : names_)
      if (std::strcmp(name, activityType.name()) == 0) return true;
    return false;
  }

 private:
  std::vector<const char*> names_;
};

// Inside a class deriving from IGameActivityHandler:
//   ACTIVITY_HANDLER(MyHandler, SongFinishedActivity, GameRecordActivity)
#define ACTIVITY_HANDLER(Self, ...)                                                                        \
 public:                                                                                                   \
  const ActivityHandlerAttribute* HandlerAttribute() const override {                                      \
    static const ActivityHandlerAttribute attribute = ActivityHandlerAttribute::Of<__VA_ARGS__>();        \
    return typeid(*this) == typeid(Self) ? &attribute : nullptr;                                           \
  }                                                                                                        \
                                                                                                           \
 private:
