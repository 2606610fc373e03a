#pragma once
// Physics: the per-world trigger service. After every FixedUpdate pass (the
// PostFixedStep stage, order 0) it tests every pair of registered colliders
// of the same kind (2D with 2D, 3D boxes with 3D boxes) where at least one is
// a trigger, and raises a change once:
//   - a pair that begins to overlap: OnTriggerEnter2D(other collider) (3D:
//     OnTriggerEnter) on every component of the first collider's object, then
//     on every component of the second's;
//   - a pair that stops overlapping: OnTriggerExit2D / OnTriggerExit, on the
//     fixed step that sees it apart;
//   - a collider that goes away (disabled, its object deactivated or
//     destroyed): the exits of all its pairs at once, when it goes.
// Exits are raised before enters within a step; pairs in the order their
// colliders registered. Components receive calls while their object is
// active in the hierarchy, whether or not they are enabled; destroyed ones
// never. A hook that throws is logged and the step goes on. Nothing is
// raised while the world is being torn down.
//
// Before the trigger pass, each fixed step moves the rigid bodies
// (Rigidbody.h), in the order they registered.
//
// Queries over the 3D boxes taking part (trigger or not) whose object's
// layer is in `layerMask` (bit i: layer i): Raycast answers the nearest box
// a ray enters within a distance, OverlapSphere every box a sphere touches
// (its surface included), in registration order.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/fx/Collider.h"

namespace engine {

class Camera;
class Rigidbody;

struct RaycastHit {
  Vec3 point;
  float distance = 0;
  Collider* collider = nullptr;
};

class Physics final : public WorldService {
 public:
  explicit Physics(World& world);
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // The current world's service (made on first use); nullptr with no world.
  static Physics* Current();

  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void Register(Rigidbody* body);
  void Unregister(Rigidbody* body);
  // One fixed step's trigger pass (the stage hook calls it).
  void Step();

  // Registered colliders in registration order.
  std::vector<Collider*> colliders() const;
  // 2D colliders whose shape contains the point, nearest (lowest world z) first.
  std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint) const;
  // True while the two are a touching pair (as of the last step).
  bool IsTouching(const Collider* a, const Collider* b) const;
  int contactCount() const { return static_cast<int>(contacts_.size()); }

  bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) const;
  // Into `out` (emptied first), so a caller that asks every frame reuses it.
  void OverlapSphere(Vec3 centre, float radius, int layerMask, std::vector<Collider*>& out) const;
  // Whether any such box touches the sphere.
  bool CheckSphere(Vec3 centre, float radius, int layerMask) const;

 private:
  struct Contact {
    Ref<Collider> a, b;
    bool Involves(const HandleId& id) const { return a.id() == id || b.id() == id; }
    bool Same(const HandleId& x, const HandleId& y) const {
      return (a.id() == x && b.id() == y) || (a.id() == y && b.id() == x);
    }
  };
  static bool Touching(const Collider& a, const Collider& b);
  bool IsRegistered(const Collider* c) const;
  void Raise(Collider& a, Collider& b, bool enter);
  void Deliver(Collider& self, Collider& other, bool enter);

  World& world_;
  Subscription hook_;
  template <class Visit>
  void ForEachBox(int layerMask, Visit&& visit) const;
  void MoveBodies();

  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<Rigidbody>> bodies_;
  std::vector<Contact> contacts_;
  // The step's working lists, kept across steps so a step allocates nothing
  // once they have grown.
  std::vector<Ref<Collider>> stepLive_;
  std::vector<Contact> stepTouching_, stepEnded_;
};

// The 3D queries of the current world (none without a world), in the names
// game code expects.
class Physics3D {
 public:
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
  static void OverlapSphere(Vec3 centre, float radius, int layerMask, std::vector<Collider*>& out);
  static bool CheckSphere(Vec3 centre, float radius, int layerMask);
};

// The 2D queries in the names game code expects.
class Physics2D {
 public:
  // The nearest 2D collider at the world point (lowest z; ties: first registered), or nullptr.
  static Collider2D* OverlapPoint(Vec2 worldPoint);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint);
  // The 2D collider under a screen point (pixels, bottom-left origin) as seen
  // through `camera` (Camera::main() when null); nullptr when none or no camera.
  static Collider2D* RaycastScreenPoint(Vec2 screenPoint, const Camera* camera = nullptr);
  static bool IsTouching(const Collider2D* a, const Collider2D* b);
};

}  // namespace engine
