/*
 * Finds or makes the pool for a key and forwards the call to it. Keyed calls all go through
 * GetPool, so even giving an object back under a new key makes a pool. The map and the
 * creation-order list share the same pools.
 */
#include "ui/GameObjectPoolRegistry.h"

std::shared_ptr<GameObjectPool> GameObjectPoolRegistry::GetPool(const std::string& key) {
  auto it = pools_.find(key);
  if (it != pools_.end()) return it->second;
  auto pool = std::make_shared<GameObjectPool>();
  pools_.emplace(key, pool);
  creationOrder_.push_back(pool);
  return pool;
}

engine::GameObject* GameObjectPoolRegistry::Take(const std::string& key) {
  std::shared_ptr<GameObjectPool> pool = GetPool(key);
  if (engine::GameObject* g = pool->Take()) return g;
  if (!factory) return nullptr;
  engine::Ref<engine::GameObject> made = factory->Create(key);
  if (!made) return nullptr;
  // Once listed, this object serves as the template: the next Take with nothing free copies the
  // pool's first in-use object instead of asking the factory.
  pool->AddInUse(made);
  return made.get();
}

void GameObjectPoolRegistry::PutBack(const std::string& key, engine::Ref<engine::GameObject> g) {
  GetPool(key)->PutBack(g);
}

void GameObjectPoolRegistry::PutBack(const std::string& key, engine::Ref<engine::GameObject> g, bool active) {
  GetPool(key)->PutBack(g, active);
}

void GameObjectPoolRegistry::ReturnAll() {
  for (const auto& pool : creationOrder_) pool->ReturnAll();
}

void GameObjectPoolRegistry::DestroyAll() {
  for (const auto& pool : creationOrder_) pool->DestroyAll();
}
