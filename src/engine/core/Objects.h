#pragma once
// The engine's object functions, in the names game code expects:
// Instantiate, Destroy, DestroyImmediate, DontDestroyOnLoad, FindObjectOfType.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace engine {

// Copies a live object tree (current field values included) under `parent`,
// or as a root of the target scene. The copy's root is named "<name>(Clone)".
// Hooks of the copy run after the whole tree is copied.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
// Builds a template under `parent`; the root is named "<name>(Clone)".
GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
// Copies the object that carries `original` and returns the copy's T.
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
  GameObject* copy = Instantiate(*original.gameObject(), parent);
  return copy ? copy->template GetComponent<T>() : nullptr;
}

// Destroyed at the end of the frame: OnDisable, then OnDestroy, then gone
// (Refs to it read empty from then on).
void Destroy(Object* object);
inline void Destroy(GameObject* object) { Destroy(static_cast<Object*>(object)); }
// The same, `seconds` of game time from now (a burst left to play out).
void Destroy(Object* object, float seconds);
inline void Destroy(GameObject* object, float seconds) { Destroy(static_cast<Object*>(object), seconds); }
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);
inline void DontDestroyOnLoad(Component* c) { if (c) DontDestroyOnLoad(c->gameObject()); }

// Active components of type T in every loaded scene (and the kept scene).
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  World* w = World::Current();
  if (!w) return out;
  w->ForEachComponent([&](Component& c) {
    if (auto* t = dynamic_cast<T*>(&c)) {
      if (c.gameObject() && (includeInactive || c.gameObject()->activeInHierarchy())) out.push_back(t);
    }
  });
  return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  World* w = World::Current();
  if (!w) return nullptr;
  T* found = nullptr;
  w->ForEachComponent([&](Component& c) {
    if (found) return;
    if (auto* t = dynamic_cast<T*>(&c))
      if (c.gameObject() && (includeInactive || c.gameObject()->activeInHierarchy())) found = t;
  });
  return found;
}

// Finds an active object by name or by path "a/b/c" from a root.
GameObject* Find(std::string_view path);

}  // namespace engine
