#pragma once
// PooledBoxes: the note of each in-use entry of a note pool, for code that
// reads the pools every frame. A pool's entries change only when a note is
// spawned or put back, so each entry's BoxBase is looked up once (when the
// entry at that index names another object) and read through its Ref after
// that; the cache grows with the pool and allocates nothing in between.
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BoxBase;
class GameObjectPool;

class PooledBoxes {
 public:
  // The active note of in-use entry `index` of `pool`; none for an entry
  // that is gone, inactive or holds no note.
  BoxBase* At(const GameObjectPool& pool, size_t index);

 private:
  struct Entry {
    engine::Ref<engine::GameObject> object;
    engine::Ref<BoxBase> box;
  };
  std::vector<Entry> entries_;
};
