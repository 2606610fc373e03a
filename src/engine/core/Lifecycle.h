#pragma once
// Lifecycle: the rules that move a component through Awake, OnEnable, Start,
// OnDisable and OnDestroy as its object is built, activated and destroyed.
// Engine-internal; game code sees only the hooks.

namespace engine {

class Component;
class GameObject;
class World;

class Lifecycle {
 public:
  // Brings a component's hook state in line with its enabled flag and its
  // object's activity: Awake on first activity, OnEnable or OnDisable on change.
  static void Refresh(World& world, Component& c);
  // Recomputes activeInHierarchy below `go` and refreshes every component there.
  static void PropagateActive(World& world, GameObject& go);
  // OnDisable (if enabled) and OnDestroy (if awake); stops hosted routines.
  static void Teardown(World& world, Component& c);
};

}  // namespace engine
