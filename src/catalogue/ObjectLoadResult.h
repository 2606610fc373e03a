#pragma once
// ObjectLoadResult: the success item of an object load. It holds the
// template object itself (LoadObject), the template's component that a
// typed load asked for, or, for a data asset taken from a downloaded bundle,
// a fresh copy of the asset. The loaded object may be empty: a typed load on
// a template without that component still succeeds.
#include <memory>
#include <typeindex>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class ObjectLoadResult {
 public:
  explicit ObjectLoadResult(engine::Object* loaded) : object_(loaded) {}
  ObjectLoadResult(std::shared_ptr<void> asset, std::type_index type) : asset_(std::move(asset)), type_(type) {}

  // Null when empty, when the object has been destroyed, or for a data asset.
  engine::Object* LoadedObject() const { return object_.get(); }
  template <class T>
  T* LoadedAs() const {
    return dynamic_cast<T*>(object_.get());
  }
  // The data-asset copy when it is a T.
  template <class T>
  std::shared_ptr<T> LoadedAsset() const {
    return type_ == typeid(T) ? std::static_pointer_cast<T>(asset_) : nullptr;
  }

 private:
  engine::Ref<engine::Object> object_;
  std::shared_ptr<void> asset_;
  std::type_index type_ = typeid(void);
};
