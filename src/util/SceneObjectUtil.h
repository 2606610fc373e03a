#pragma once
// SceneObjectUtil: makes sure a scene object carries a component.
#include "engine/core/GameObject.h"

class SceneObjectUtil {
 public:
  SceneObjectUtil() = delete;

  // The object's T, added when it has none; nullptr for no object.
  template <class T>
  static T* GetOrAddComponent(engine::GameObject* object) {
    if (!object) return nullptr;
    if (T* existing = object->GetComponent<T>()) return existing;
    return object->AddComponent<T>();
  }
};
