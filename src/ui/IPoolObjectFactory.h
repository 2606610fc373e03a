#pragma once
// IPoolObjectFactory: makes a new object for a key when a keyed pool has
// nothing to hand out (GameObjectPoolRegistry). An empty Ref means "none".
// The registry takes the object as it comes: no activation, no preparation.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class IPoolObjectFactory {
 public:
  virtual ~IPoolObjectFactory() = default;
  virtual engine::Ref<engine::GameObject> Create(const std::string& key) = 0;
};
