/*
 * Start sets the object's active state from one walk of the conditions, and RemapReferences passes
 * their references through a clone map.
 */
#include "online/conditional/ObjectEnableManager.h"

#include "engine/core/GameObject.h"

void ObjectEnableManager::Start() {
  gameObject()->SetActive(ObjectEnableConditions::AllHold(objectEnables, TypeName(), warnedEmptyCondition_));
}

void ObjectEnableManager::RemapReferences(const engine::CloneMap& map) {
  ObjectEnableConditions::Remap(objectEnables, map);
}
