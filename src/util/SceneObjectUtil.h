#pragma once
// SceneObjectUtil: makes sure a scene object carries a component, and shows
// or hides an object that may be gone.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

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

  // Activates or deactivates the object; nothing once it is gone.
  static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) target->SetActive(shown);
  }
};
