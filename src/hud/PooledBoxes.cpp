/*
 * Each read runs a bounds check, then a refresh if the object changed, then an activity test.
 */
#include "hud/PooledBoxes.h"

#include "gameplay/BoxBase.h"
#include "ui/GameObjectPool.h"

BoxBase* PooledBoxes::At(const GameObjectPool& pool, size_t index) {
  if (index >= pool.inUseObjects.size()) return nullptr;
  if (entries_.size() < pool.inUseObjects.size()) entries_.resize(pool.inUseObjects.size());
  const engine::Ref<engine::GameObject>& object = pool.inUseObjects[index];
  Entry& entry = entries_[index];
  if (!(entry.object == object)) {
    entry.object = object;
    engine::GameObject* live = object.get();
    entry.box = live ? live->GetComponent<BoxBase>() : nullptr;
  }
  BoxBase* box = entry.box.get();
  // Tested on each call, because a cached note can be switched off while its entry stays the same.
  return box && box->gameObject()->activeSelf() ? box : nullptr;
}
