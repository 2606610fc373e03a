/*
 * Walks and remaps a condition list; the `warned` flag lives with the owner, so it outlasts a
 * single walk.
 */
#include "online/conditional/ObjectEnableConditions.h"

#include <string>

#include "engine/log/Log.h"

namespace ObjectEnableConditions {

bool AllHold(const ObjectEnableConditionList& conditions, std::string_view owner, bool& warned) {
  for (const auto& entry : conditions) {
    if (!entry) {
      if (!warned) {
        warned = true;
        engine::Log::Warning(std::string(owner) + ": an empty condition entry counts as met");
      }
      continue;
    }
    // Entries after the first false one are neither asked nor checked for being empty.
    if (!entry->IsEnabled()) return false;
  }
  return true;
}

void Remap(ObjectEnableConditionList& conditions, const engine::CloneMap& map) {
  for (auto& entry : conditions) map.Remap(entry);
}

}  // namespace ObjectEnableConditions
