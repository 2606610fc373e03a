#pragma once
// IObjectResource: an object source of the loader chain, one place a
// template (a stage character, a custom stage object) may come from.
//
// Both operations only create a routine; nothing is looked up before its
// first step. A source that succeeds calls onSuccess (when given) with the
// value, yields one ObjectLoadResult holding it and ends at its next step;
// one that fails calls onFailed (when given), yields one LoadYieldMarker and
// ends at its next step. Anything else it does before that (co_await on a
// wait or an operation, which its driver honours) only means it has not
// finished.
//
//   Load<T>     delivers the template object's component T (T a component type)
//   LoadObject  delivers the template object itself (see TemplateObjects)
//
// C++ has no virtual templates, so Load<T> goes through LoadComponent with a
// ComponentQuery that picks T out of the template object.
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

struct ComponentQuery {
  std::string_view typeName;
  std::function<engine::Component*(engine::GameObject&)> pick;

  template <class T>
  static ComponentQuery For() {
    return {T::kTypeName, [](engine::GameObject& object) -> engine::Component* { return object.GetComponent<T>(); }};
  }
};

class IObjectResource {
 public:
  using ObjectCallback = std::function<void(engine::Object*)>;
  using FailureCallback = std::function<void()>;

  virtual ~IObjectResource() = default;

  template <class T>
  engine::Routine Load(std::function<void(T*)> onSuccess = {}, FailureCallback onFailed = {}) {
    static_assert(std::is_base_of_v<engine::Component, T>, "a chain loads components");
    ObjectCallback success;
    if (onSuccess) success = [onSuccess](engine::Object* loaded) { onSuccess(dynamic_cast<T*>(loaded)); };
    return LoadComponent(ComponentQuery::For<T>(), std::move(success), std::move(onFailed));
  }

  virtual engine::Routine LoadObject(std::function<void(engine::GameObject*)> onSuccess = {},
                                     FailureCallback onFailed = {}) = 0;
  virtual engine::Routine LoadComponent(ComponentQuery query, ObjectCallback onSuccess, FailureCallback onFailed) = 0;
};
