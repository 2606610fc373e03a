#pragma once
// PoolItemMonoBehaviour: the base of components whose object knows the pool
// that made it, so it can give itself back when it has finished
// (`pool->PutBack(gameObject())`, deactivating first when it should hide).
//
// `pool` is set by GameObjectPool::CreateItem and is empty for objects made
// any other way. A copy of the component (Instantiate) starts without a
// pool: it was not made by one, and a pool that copies it sets the field
// itself. The shared pointer keeps the pool alive while its objects live.
#include <memory>

#include "engine/core/Component.h"

class GameObjectPool;

class PoolItemMonoBehaviour : public engine::Component {
  ENGINE_COMPONENT(PoolItemMonoBehaviour)

 public:
  PoolItemMonoBehaviour() = default;
  PoolItemMonoBehaviour(const PoolItemMonoBehaviour& other) : engine::Component(other) {}

  std::shared_ptr<GameObjectPool> pool;
};
