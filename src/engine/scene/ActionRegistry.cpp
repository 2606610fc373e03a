#include "engine/scene/ActionRegistry.h"

#include <map>

#include "engine/log/Log.h"

namespace engine {
namespace {
struct Entry {
  ActionArgKind kind;
  ActionRegistry::Resolve resolve;
  ActionRegistry::Call call;
};
std::map<std::string, Entry>& Actions() {
  static std::map<std::string, Entry> actions;
  return actions;
}
}  // namespace

void ActionRegistry::Register(const std::string& name, ActionArgKind kind, Resolve resolve, Call call) {
  Actions()[name] = Entry{kind, std::move(resolve), std::move(call)};
}

bool ActionRegistry::Has(const std::string& name) { return Actions().count(name) > 0; }

ActionArgKind ActionRegistry::ArgKindOf(const std::string& name) {
  auto it = Actions().find(name);
  return it == Actions().end() ? ActionArgKind::None : it->second.kind;
}

bool ActionRegistry::Invoke(Object* target, const std::string& name, const ActionArg& arg) {
  auto it = Actions().find(name);
  if (it == Actions().end()) {
    Log::Error("Action '" + name + "' is not registered");
    return false;
  }
  if (!target) {
    Log::Warning("Action '" + name + "' has no target");
    return false;
  }
  const Entry& e = it->second;
  if (e.kind != ActionArgKind::None && arg.kind != e.kind) {
    Log::Error("Action '" + name + "' was given an argument of the wrong kind");
    return false;
  }
  Object* resolved = e.resolve ? e.resolve(*target) : target;
  if (!resolved) {
    Log::Error("Action '" + name + "': target '" + target->name() + "' has no such component");
    return false;
  }
  e.call(*resolved, arg);
  return true;
}

void BoundEvent::Invoke() const {
  // Copy: a call may change this event's list.
  auto calls = calls_;
  for (auto& c : calls)
    if (Object* t = c.target.get()) ActionRegistry::Invoke(t, c.action, c.arg);
}

}  // namespace engine
