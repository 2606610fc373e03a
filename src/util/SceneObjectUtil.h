#pragma once
// SceneObjectUtil: makes sure a scene object carries a component. Beside it,
// the two setters every view uses on the objects and labels it keeps, each
// doing nothing once its target is gone: SetShown (a game object, or the
// object a component sits on) and SetText.
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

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

// Activates or deactivates a game object, or the object a component sits on.
template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
  T* target = part.get();
  if (!target) return;
  if constexpr (std::is_base_of_v<engine::GameObject, T>) {
    target->SetActive(shown);
  } else {
    target->gameObject()->SetActive(shown);
  }
}

inline void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* target = label.get()) target->text = std::move(text);
}
