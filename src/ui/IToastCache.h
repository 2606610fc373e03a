#pragma once
// IToastCache: where a toast hands itself back once its show has ended.
// ToastManager implements it over its pool. The toast is already inactive
// when backToCache is called.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class IToastCache {
 public:
  virtual ~IToastCache() = default;
  virtual void backToCache(engine::Ref<engine::GameObject> toast) = 0;
};
