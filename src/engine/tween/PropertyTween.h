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

// get(C&) -> T and set(C&, T); returns an empty handle for a null owner.
template <class T, class C, class Get, class Set>
Tween PropertyTween(C* owner, T to, float duration, Get get, Set set) {
  if (!owner) return Tween();
  Ref<C> ref(owner);
  auto getter = [ref, get]() -> T {
    C* c = ref.get();
    return c ? get(*c) : T{};
  };
  auto setter = [ref, set](T v) {
    if (C* c = ref.get()) set(*c, v);
  };
  return Start(std::make_shared<ValueTween<T>>(getter, setter, to, duration), owner);
}

}  // namespace engine::tweening
