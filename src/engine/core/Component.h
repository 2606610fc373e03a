#pragma once
// Component: behaviour attached to a GameObject, with the engine's lifecycle.
//
// Hook order for a component (all hooks optional):
//   Awake            once, when its object is first active in the hierarchy
//                    (for components built as part of a scene or template,
//                    after the whole tree is built, in creation order);
//   OnEnable         each time it becomes enabled on an active object;
//   Start            once, at the start of the first frame after it was enabled,
//                    before its first Update;
//   FixedUpdate      per fixed step (0.02 s of scaled time), before Update;
//   Update, LateUpdate  once per frame while enabled and active;
//   OnDisable        when disabled or its object leaves the active hierarchy;
//   OnDestroy        when destroyed, if Awake ran.
// A hook that throws is logged as "<Type>.<Hook>: <what>" and the frame goes on.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override;

  std::string_view TypeName() const override { return "Component"; }

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool value);
  // Enabled, awake and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const { return enabledState_; }

  // Routines hosted by this component end when it is destroyed or its object
  // is deactivated (their locals' destructors run). On an object that is not
  // active in the hierarchy the routine is not started: an empty handle and
  // the warning "routine not started: PATH is inactive" (PATH from the root).
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  // The routine of `handle` has not ended and was not stopped.
  bool IsCoroutineRunning(const RoutineHandle& handle) const;
  void StopAllCoroutines();

  // Convenience lookups on the owning object.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Physics trigger calls (raised on the fixed step by the physics module).
  virtual void OnTriggerEnter2D(Component& /*other*/) {}
  virtual void OnTriggerExit2D(Component& /*other*/) {}
  virtual void OnTriggerEnter(Component& /*other*/) {}
  virtual void OnTriggerExit(Component& /*other*/) {}
  // Pointer press and release on this object's collider (through the camera).
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}

  // Makes a copy of this component for Instantiate. ENGINE_COMPONENT defines it.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // After a whole tree is copied, lets a copy point its Refs at the copies of
  // objects inside the tree (see CloneMap). Default: nothing to remap.
  virtual void RemapReferences(const CloneMap& /*map*/) {}

 private:
  friend class GameObject;
  friend class World;
  friend class Lifecycle;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;
  bool started_ = false;
  bool destroyQueued_ = false;
  bool destroyed_ = false;
  bool startQueued_ = false;
};

// Declares a component class: its type name and its copy for Instantiate.
#define ENGINE_COMPONENT(Name)                                                        \
  ENGINE_TYPE_NAME(Name)                                                              \
 public:                                                                              \
  std::unique_ptr<::engine::Component> Clone() const override {                       \
    return std::make_unique<Name>(*this);                                             \
  }                                                                                   \
                                                                                      \
 private:

}  // namespace engine
