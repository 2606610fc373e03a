#pragma once
// Ref<T>: a handle to an engine object that reads empty once the object is gone.
//
// A Ref holds the object's slot in the world's handle table, the slot's
// generation when the Ref was made, and the epoch of that world. Reading it
// is O(1): the current world must have the same epoch and the slot the same
// generation. A destroyed object's slot moves to a new generation when the
// object is deleted (at the end-of-frame sweep for Destroy, at once for
// DestroyImmediate), so every Ref to it reads empty from then on, and a Ref
// made in an earlier world (an earlier test) never reaches into a new one.
#include <cstdint>
#include <type_traits>

namespace engine {

class Object;

struct HandleId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 never names a live object
  uint64_t epoch = 0;
  constexpr bool operator==(const HandleId&) const = default;
};

namespace detail {
Object* ResolveHandle(const HandleId& id);
HandleId HandleOf(const Object* object);
}  // namespace detail

template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? detail::HandleOf(object) : HandleId{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : id_(other.id()) {}

  T* get() const {
    Object* o = detail::ResolveHandle(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // A checked downcast: empty when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  // The Ref of a handle known to name a T (or nothing); no check is made.
  static Ref FromHandle(const HandleId& id) {
    Ref ref;
    ref.id_ = id;
    return ref;
  }

  const HandleId& id() const { return id_; }
  // Same object (or both never set); says nothing about liveness.
  bool operator==(const Ref& o) const { return id_ == o.id_; }
  bool operator==(const T* o) const { return get() == o; }
  void reset() { id_ = {}; }

 private:
  template <class U>
  friend class Ref;
  HandleId id_{};
};

// True when the object behind the handle is alive (the game's "is it null" test).
template <class T>
bool IsAlive(const Ref<T>& r) {
  return static_cast<bool>(r);
}

}  // namespace engine
