#include "engine/scene/ActionRegistry.h"

#include <map>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {
struct Entry {
  ActionArgKind kind;
  ActionRegistry::Resolve resolve;
  ActionRegistry::Call call;
};
// Overloads of one name sit side by side, in the order first registered.
std::map<std::string, std::vector<Entry>>& Actions() {
  static std::map<std::string, std::vector<Entry>> actions;
  return actions;
}

// The overload for the argument's kind. A name with a single entry keeps
// the single-entry rule: it is chosen whatever the argument, and a kind
// mismatch is left for Invoke to report.
const Entry* Choose(const std::vector<Entry>& entries, ActionArgKind kind) {
  if (entries.size() == 1) return &entries.front();
  for (const Entry& e : entries)
    if (e.kind == kind) return &e;
  return nullptr;
}
}  // namespace

void ActionRegistry::Register(const std::string& name, ActionArgKind kind, Resolve resolve, Call call) {
  std::vector<Entry>& entries = Actions()[name];
  for (Entry& e : entries)
    if (e.kind == kind) {
      e = Entry{kind, std::move(resolve), std::move(call)};
      return;
    }
  entries.push_back(Entry{kind, std::move(resolve), std::move(call)});
}

bool ActionRegistry::Has(const std::string& name) { return Actions().count(name) > 0; }

ActionArgKind ActionRegistry::ArgKindOf(const std::string& name) {
  auto it = Actions().find(name);
  return it == Actions().end() ? ActionArgKind::None : it->second.front().kind;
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
  const Entry* chosen = Choose(it->second, arg.kind);
  if (!chosen || (chosen->kind != ActionArgKind::None && arg.kind != chosen->kind)) {
    Log::Error("Action '" + name + "' was given an argument of the wrong kind");
    return false;
  }
  const Entry& e = *chosen;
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
