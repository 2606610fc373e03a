#pragma once
// PropertyTween: the building block of the shortcuts. A value tween on a
// component's property whose getter and setter reach the component through
// a Ref, with the component as the tween's target, so a destroyed component
// is never read or written.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace engine::tweening {

// The owner and its accessors. Captureless accessors take no room, so the
// getter and setter built on this fit std::function's own storage: such a
// tween allocates nothing beyond its recycled block.
template <class C, class Get, class Set>
struct PropertyAccess {
  Ref<C> owner;
  [[no_unique_address]] Get get;
  [[no_unique_address]] Set set;
};

// get(C&) -> T and set(C&, T); returns an empty handle for a null owner.
template <class T, class C, class Get, class Set>
Tween PropertyTween(C* owner, T to, float duration, Get get, Set set) {
  if (!owner) return Tween();
  const PropertyAccess<C, Get, Set> access{Ref<C>(owner), get, set};
  auto getter = [access]() -> T {
    C* c = access.owner.get();
    return c ? access.get(*c) : T{};
  };
  auto setter = [access](T v) {
    if (C* c = access.owner.get()) access.set(*c, v);
  };
  return Start(MakeTween<ValueTween<T>>(getter, setter, to, duration), owner);
}

}  // namespace engine::tweening
