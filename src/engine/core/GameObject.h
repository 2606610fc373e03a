#pragma once
// GameObject: a named node of a scene with a Transform, children and components.
// A GameObject owns its components and its children; a scene owns its roots.
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class RectTransform;

class GameObject final : public Object {
  ENGINE_TYPE_NAME(GameObject)

 public:
  // Creates an object in the scene being built, else in the active scene, or
  // under `parent` when given. With `rect` it carries a RectTransform.
  static GameObject* New(std::string name = "GameObject", Transform* parent = nullptr, bool rect = false);
  static GameObject* NewUI(std::string name, Transform* parent = nullptr) { return New(std::move(name), parent, true); }

  GameObject(const GameObject& other);  // shallow: Instantiate does the deep copy
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  RectTransform* rectTransform() const;

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  Scene* scene() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    return FindComponent<T>([](const T&) { return true; });
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&out](T& t) { out.push_back(&t); });
    return out;
  }
  // The first live component of type T that `accept(T&)` takes, without
  // making a list as GetComponents does (for lookups made every frame).
  template <class T, class Accept>
  T* FindComponent(Accept&& accept) const {
    T* found = nullptr;
    VisitComponents<T>([&](T& t) {
      if (accept(t)) found = &t;
      return found == nullptr;
    });
    return found;
  }
  // Calls `visit(T&)` for each live component of type T in order, without
  // making a list. For visits that leave this object's components as they
  // are (GetComponents gives a snapshot for the others); it walks by index,
  // so one added meanwhile cannot leave it reading freed storage.
  template <class T, class Visit>
  void ForEachComponent(Visit&& visit) const {
    VisitComponents<T>([&](T& t) {
      visit(t);
      return true;
    });
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const GameObject& go) {
      if (!found) found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitTree(includeInactive, [&](const GameObject& go) {
      go.ForEachComponent<T>([&out](T& t) { out.push_back(&t); });
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parent_)
      if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* parent() const { return parent_; }

  // Pre-order walk of this object and its descendants; `visit` returns false
  // to stop. Inactive subtrees are skipped unless includeInactive.
  template <class F>
  bool VisitTree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (auto& child : children_)
      if (!child->VisitTree(includeInactive, visit)) return false;
    return true;
  }

 private:
  friend class Transform;
  friend class World;
  friend class Lifecycle;
  friend class Scene;
  GameObject(std::string name, bool rect);
  void AttachComponent(std::unique_ptr<Component> component);

  // Lookups by type run every frame on many objects (the UI walk asks each
  // object for five kinds of component) and most of them fail: a failed
  // dynamic_cast per component per lookup was most of the walk. So each
  // object remembers, for the last few types asked, which of its component
  // slots are of that type, and casts only those. Any change to the list
  // forgets it all; a destroyed component keeps its slot until it is
  // removed, so `destroyed_` is still checked at each visit.
  template <class T>
  static constexpr char kTypeKey = 0;  // its address names T
  static constexpr size_t kRememberedTypes = 8;
  static constexpr size_t kMaxRememberedSlots = 64;  // the bits of a slot mask
  struct TypeSlots {
    const void* type = nullptr;
    uint64_t slots = 0;
  };
  void ForgetTypeSlots() const;

  // Calls `visit(T&)` for the live components of type T in order until it
  // returns false.
  template <class T, class Visit>
  void VisitComponents(Visit&& visit) const {
    if (components_.size() > kMaxRememberedSlots) {
      for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_)
          if (auto* t = dynamic_cast<T*>(components_[i].get()); t && !visit(*t)) return;
      return;
    }
    for (uint64_t slots = SlotsOf<T>(); slots; slots &= slots - 1) {
      const size_t i = static_cast<size_t>(std::countr_zero(slots));
      if (i >= components_.size()) return;  // the list shrank during the visit
      Component* c = components_[i].get();
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c); t && !visit(*t)) return;
    }
  }
  template <class T>
  uint64_t SlotsOf() const {
    const void* type = &kTypeKey<T>;
    for (const TypeSlots& known : typeSlots_)
      if (known.type == type) return known.slots;
    uint64_t slots = 0;
    for (size_t i = 0; i < components_.size(); ++i)
      if (dynamic_cast<T*>(components_[i].get())) slots |= uint64_t{1} << i;
    typeSlots_[nextTypeSlot_] = {type, slots};
    nextTypeSlot_ = (nextTypeSlot_ + 1) % kRememberedTypes;
    return slots;
  }

 public:
  // Instantiate use: attaches a copied component (lifecycle as for AddComponent).
  void AttachClonedComponent(std::unique_ptr<Component> component) { AttachComponent(std::move(component)); }

 private:

  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots; children read their root's
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  mutable std::array<TypeSlots, kRememberedTypes> typeSlots_{};
  mutable size_t nextTypeSlot_ = 0;
};

template <class T>
T* Component::GetComponent() const { return owner_ ? owner_->GetComponent<T>() : nullptr; }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const { return owner_ ? owner_->GetComponentInParent<T>() : nullptr; }

}  // namespace engine
