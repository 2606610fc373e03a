#pragma once
// ObjectEnableConditions: the ordered condition list of a conditional
// object, and the walk its controllers share: the conditions are asked in
// order until one fails. An empty entry (a reference that names no
// condition, or one destroyed since) holds, with one warning per list owner.
#include <string_view>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "online/conditional/BaseObjectEnableCondition.h"

using ObjectEnableConditionList = std::vector<engine::Ref<BaseObjectEnableCondition>>;

namespace ObjectEnableConditions {
// True when no entry answers false. `owner` names the warning's sender;
// `warned` is the owner's flag that the warning was given.
bool AllHold(const ObjectEnableConditionList& conditions, std::string_view owner, bool& warned);
void Remap(ObjectEnableConditionList& conditions, const engine::CloneMap& map);
}  // namespace ObjectEnableConditions
