#pragma once
// CloneMap: while Instantiate copies a tree, maps each original object to
// its copy, so a copied component can point its Refs at the copies of
// objects inside the tree (Refs to objects outside stay as they are).
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[Key(original->handle())] = copy; }
  template <class T>
  void Remap(Ref<T>& ref) const {
    auto it = map_.find(Key(ref.id()));
    // The copy of a T is a T, so its handle is taken as it stands: T need
    // only be declared where a Ref to it is remapped.
    if (it != map_.end()) ref = Ref<T>::FromHandle(it->second->handle());
  }
  Object* Find(const Object* original) const {
    auto it = map_.find(Key(original->handle()));
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  static uint64_t Key(const HandleId& id) { return (uint64_t(id.slot) << 32) | id.generation; }
  std::unordered_map<uint64_t, Object*> map_;
};

}  // namespace engine
