#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {

namespace detail {
Object* ResolveHandle(const HandleId& id) {
  if (id.generation == 0) return nullptr;
  World* w = World::Current();
  return w ? w->Resolve(id) : nullptr;
}
HandleId HandleOf(const Object* object) { return object->handle(); }
}  // namespace detail

Object::Object() : world_(World::Current()) {
  if (world_) handle_ = world_->RegisterObject(this);
}

Object::Object(const Object& other) : world_(World::Current()), name_(other.name_) {
  if (world_) handle_ = world_->RegisterObject(this);
}

Object::~Object() {
  // An object may outlive its world (an asset kept by a test); only the world
  // that registered it, while it is still current, has a slot to free.
  World* w = World::Current();
  if (w && w == world_ && w->epoch() == handle_.epoch) w->UnregisterObject(handle_);
}

}  // namespace engine
