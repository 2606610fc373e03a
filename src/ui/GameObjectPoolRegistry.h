#pragma once
// GameObjectPoolRegistry: one GameObjectPool per string key, for owners with
// many kinds of pooled objects. Keys are exact and case-sensitive ("K" and
// "k" are two pools; "" is a key like any other). A key's pool is made the
// first time the key is used and kept for the registry's life; the pools
// are also kept in the order they were made, which is the order ReturnAll
// and DestroyAll visit them.
//
// When a key's pool has nothing to hand out, Take asks the factory (if any)
// and lists what it makes as in use, untouched. Prewarming and delayed
// give-back go through GetPool(key) directly. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/GameObjectPool.h"
#include "ui/IPoolObjectFactory.h"

class GameObjectPoolRegistry {
 public:
  explicit GameObjectPoolRegistry(std::shared_ptr<IPoolObjectFactory> factory = nullptr)
      : factory(std::move(factory)) {}

  const std::shared_ptr<IPoolObjectFactory> factory;

  // The key's pool, made (without a creation callback) on first use.
  std::shared_ptr<GameObjectPool> GetPool(const std::string& key);
  // The pool's Take; when that gives none, the factory's object for the key
  // (listed as in use as it is), or none.
  engine::GameObject* Take(const std::string& key);
  void PutBack(const std::string& key, engine::Ref<engine::GameObject> g);
  void PutBack(const std::string& key, engine::Ref<engine::GameObject> g, bool active);
  void ReturnAll();
  // Empties every pool; the pools stay, so the factory is asked again.
  void DestroyAll();

  const std::map<std::string, std::shared_ptr<GameObjectPool>>& pools() const { return pools_; }

 private:
  std::map<std::string, std::shared_ptr<GameObjectPool>> pools_;
  std::vector<std::shared_ptr<GameObjectPool>> creationOrder_;
};
