/*
 * Holds the colliders and bodies that have registered and, on each fixed step, moves the bodies,
 * tests the colliders pair by pair and turns the difference from the last step into enter and exit
 * calls. The contact list ties it together: a pair goes in just before its enter is raised and
 * comes out just before its exit, so each change is told once. Those calls run game code that can
 * register, unregister or destroy colliders halfway through, so the loops around them work on
 * copies and look things up again. The static query classes at the end forward to the current
 * world's service.
 */
#include "engine/fx/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ReserveRoom.h"
#include "engine/fx/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace engine {

Physics::Physics(World& world) : world_(world) {
  hook_ = world_.AddStageHook(FrameStage::PostFixedStep, [this] { Step(); }, 0);
}

// The hook's callback captures this and works on the lists, and members declared after hook_ would
// be destroyed before it, so it is dropped first.
Physics::~Physics() { hook_.reset(); }

Physics* Physics::Current() {
  World* w = World::Current();
  return w ? &w->Service<Physics>() : nullptr;
}

bool Physics::IsRegistered(const Collider* c) const {
  if (!c) return false;
  return std::any_of(colliders_.begin(), colliders_.end(), [&](const Ref<Collider>& r) { return r.id() == c->handle(); });
}

void Physics::Register(Collider* collider) {
  // A second registration is ignored; a duplicate entry would be tested twice against the others.
  if (!collider || IsRegistered(collider)) return;
  colliders_.emplace_back(collider);
  // A step lists the live ones: room for all, so a collider made ahead and
  // first enabled in play grows nothing.
  ReserveRoom(stepLive_, colliders_.size());
}

void Physics::Unregister(Collider* collider) {
  if (!collider) return;
  HandleId id = collider->handle();
  // Dead references are swept out in the same pass.
  std::erase_if(colliders_, [&](const Ref<Collider>& r) { return r.id() == id || !r; });
  // Its pairs end now, while it is still there to be named as `other`.
  for (;;) {
    // Searches from the start each time, because the exit raised below runs hooks that may change
    // contacts_ and leave an iterator dangling.
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.Involves(id); });
    if (it == contacts_.end()) break;
    Contact ended = *it;
    // Erased before the exit is raised, so a hook that asks IsTouching gets false and a nested
    // Unregister can't end the same pair again.
    contacts_.erase(it);
    Collider* a = ended.a.get();
    Collider* b = ended.b.get();
    if (a && b) Raise(*a, *b, false);
  }
}

void Physics::Register(Rigidbody* body) {
  if (!body) return;
  const HandleId id = body->handle();
  if (std::any_of(bodies_.begin(), bodies_.end(), [&](const Ref<Rigidbody>& r) { return r.id() == id; })) return;
  bodies_.emplace_back(body);
}

void Physics::Unregister(Rigidbody* body) {
  if (!body) return;
  const HandleId id = body->handle();
  std::erase_if(bodies_, [&](const Ref<Rigidbody>& r) { return r.id() == id || !r; });
}

void Physics::MoveBodies() {
  const float step = Time::fixedDeltaTime();
  // By index: a body's move may register or drop another.
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody* body = bodies_[i].get();
    if (body && body->isActiveAndEnabled()) body->Advance(step);
  }
}

template <class Visit>
void Physics::ForEachBox(int layerMask, Visit&& visit) const {
  // Walks in registration order until visit returns false. The cast below relies on every collider
  // that isn't 2D being a BoxCollider.
  for (const auto& r : colliders_) {
    Collider* c = r.get();
    if (!c || c->is2D() || !c->isActiveAndEnabled()) continue;
    const int layer = c->gameObject() ? c->gameObject()->layer() : 0;
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined. A
    // mask of 5 (binary 101) lets through layers 0 and 2; a collider without an object counts as
    // layer 0.
    if (layer < 0 || layer > 31 || ((static_cast<unsigned>(layerMask) >> layer) & 1u) == 0) continue;
    if (!visit(*static_cast<BoxCollider*>(c))) return;
  }
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) const {
  // Unit length makes distances world units, however long the caller's direction is.
  const Ray unit{ray.origin, ray.direction.normalized()};
  if (unit.direction == Vec3{}) return false;
  bool found = false;
  ForEachBox(layerMask, [&](BoxCollider& box) {
    float distance = 0;
    // The strict comparison keeps the earlier registered box on a tie. With no hit at all, the
    // caller's hit is left as it was.
    if (box.Raycast(unit, maxDistance, distance) && (!found || distance < hit.distance)) {
      hit = {unit.GetPoint(distance), distance, &box};
      found = true;
    }
    return true;
  });
  return found;
}

void Physics::OverlapSphere(Vec3 centre, float radius, int layerMask, std::vector<Collider*>& out) const {
  out.clear();
  ForEachBox(layerMask, [&](BoxCollider& box) {
    if (box.DistanceTo(centre) <= radius) out.push_back(&box);
    return true;
  });
}

bool Physics::CheckSphere(Vec3 centre, float radius, int layerMask) const {
  bool found = false;
  ForEachBox(layerMask, [&](BoxCollider& box) {
    found = box.DistanceTo(centre) <= radius;
    // Returning false on the first touching box ends the walk, so found can't be overwritten by a
    // later miss.
    return !found;
  });
  return found;
}

std::vector<Collider*> Physics::colliders() const {
  std::vector<Collider*> out;
  for (const auto& r : colliders_)
    if (Collider* c = r.get()) out.push_back(c);
  return out;
}

bool Physics::Touching(const Collider& a, const Collider& b) {
  if (!a.isTrigger && !b.isTrigger) return false;
  // Two colliders on one object never form a pair.
  if (a.gameObject() == b.gameObject()) return false;
  if (a.is2D() != b.is2D()) return false;
  // Both are of the same kind by now, so testing one is enough for the two casts.
  if (a.is2D()) return static_cast<const Collider2D&>(a).Overlaps(static_cast<const Collider2D&>(b));
  return static_cast<const BoxCollider&>(a).Overlaps(static_cast<const BoxCollider&>(b));
}

// For a pair that overlaps in steps 1 and 2 and is apart in step 3, step 1 finds it missing from
// contacts_ and raises the enter, step 2 finds it in both lists and raises nothing, and step 3
// raises the exit.
void Physics::Step() {
  if (world_.isQuitting()) return;
  MoveBodies();
  // Dead references must go first: the loop below dereferences each entry unchecked.
  std::erase_if(colliders_, [](const Ref<Collider>& r) { return !r; });
  std::vector<Ref<Collider>>& live = stepLive_;
  live.clear();
  for (const auto& r : colliders_)
    if (r->isActiveAndEnabled()) live.push_back(r);

  std::vector<Contact>& now = stepTouching_;
  now.clear();
  // Starting j after i tests each pair once, in registration order; 4 live colliders make 6 tests.
  for (size_t i = 0; i < live.size(); ++i)
    for (size_t j = i + 1; j < live.size(); ++j)
      if (Touching(*live[i], *live[j])) now.push_back({live[i], live[j]});

  auto inNow = [&](const Contact& c) {
    return std::any_of(now.begin(), now.end(), [&](const Contact& n) { return n.Same(c.a.id(), c.b.id()); });
  };
  // Exits: pairs of the last step that are apart now (or lost a collider).
  std::vector<Contact>& ended = stepEnded_;
  // Gathered into a separate list because the exits raised below may change contacts_ during the
  // loop.
  ended.clear();
  for (const Contact& c : contacts_)
    if (!inNow(c)) ended.push_back(c);
  for (const Contact& c : ended) {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& x) { return x.Same(c.a.id(), c.b.id()); });
    if (it == contacts_.end()) continue;  // ended by a hook meanwhile
    contacts_.erase(it);
    Collider* a = c.a.get();
    Collider* b = c.b.get();
    if (a && b) Raise(*a, *b, false);
  }
  // Enters: pairs that are new, if both colliders are still taking part.
  for (const Contact& c : now) {
    Collider* a = c.a.get();
    Collider* b = c.b.get();
    // Checked again for each pair, as a hook raised earlier in this step may have destroyed or
    // unregistered either collider.
    if (!a || !b || !IsRegistered(a) || !IsRegistered(b)) continue;
    if (IsTouching(a, b)) continue;
    // Recorded before the enter is raised, so that if a hook unregisters one of the two,
    // Unregister finds the pair and raises its exit.
    contacts_.push_back(c);
    Raise(*a, *b, true);
  }
}

void Physics::Raise(Collider& a, Collider& b, bool enter) {
  // Checked here as well as in Step, because Unregister also raises exits outside a step.
  if (world_.isQuitting()) return;
  // The first delivery may destroy either collider; the second is made only if both are still
  // there.
  Ref<Collider> ra(&a), rb(&b);
  Deliver(a, b, enter);
  if (Collider* pb = rb.get())
    if (Collider* pa = ra.get()) Deliver(*pb, *pa, enter);
}

void Physics::Deliver(Collider& self, Collider& other, bool enter) {
  GameObject* go = self.gameObject();
  if (!go || !go->activeInHierarchy()) return;
  std::vector<Ref<Component>> targets;
  // A snapshot of references, since a hook may add or remove components while the calls go out.
  for (Component* c : go->GetComponents<Component>()) targets.emplace_back(c);
  Ref<Collider> otherRef(&other);
  // Read before the first call: a hook may destroy self, so the loop below doesn't touch it.
  bool is2D = self.is2D();
  const char* hook = is2D ? (enter ? "OnTriggerEnter2D" : "OnTriggerExit2D") : (enter ? "OnTriggerEnter" : "OnTriggerExit");
  for (auto& r : targets) {
    Component* c = r.get();
    Collider* o = otherRef.get();
    if (!c || !o) continue;
    world_.CallHook(*c, hook, [&] {
      if (is2D) {
        enter ? c->OnTriggerEnter2D(*o) : c->OnTriggerExit2D(*o);
      } else {
        enter ? c->OnTriggerEnter(*o) : c->OnTriggerExit(*o);
      }
    });
  }
}

bool Physics::IsTouching(const Collider* a, const Collider* b) const {
  if (!a || !b) return false;
  return std::any_of(contacts_.begin(), contacts_.end(),
                     [&](const Contact& c) { return c.Same(a->handle(), b->handle()); });
}

std::vector<Collider2D*> Physics::OverlapPointAll(Vec2 p) const {
  std::vector<Collider2D*> out;
  for (const auto& r : colliders_) {
    Collider* c = r.get();
    if (!c || !c->isActiveAndEnabled() || !c->is2D()) continue;
    auto* c2 = static_cast<Collider2D*>(c);
    if (c2->OverlapPoint(p)) out.push_back(c2);
  }
  // A stable sort keeps registration order among equal depths, which decides the collider
  // OverlapPoint returns.
  std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->depth() < b->depth(); });
  return out;
}

bool Physics3D::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  Physics* p = Physics::Current();
  return p && p->Raycast(ray, maxDistance, layerMask, hit);
}

void Physics3D::OverlapSphere(Vec3 centre, float radius, int layerMask, std::vector<Collider*>& out) {
  // Emptied here too, so that without a world the caller doesn't keep old results.
  out.clear();
  if (Physics* p = Physics::Current()) p->OverlapSphere(centre, radius, layerMask, out);
}

bool Physics3D::CheckSphere(Vec3 centre, float radius, int layerMask) {
  Physics* p = Physics::Current();
  return p && p->CheckSphere(centre, radius, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vec2 worldPoint) {
  auto all = OverlapPointAll(worldPoint);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 worldPoint) {
  World* w = World::Current();
  // FindService may answer null, and the query is then empty; Service would make the physics
  // service just to ask it.
  Physics* p = w ? w->FindService<Physics>() : nullptr;
  return p ? p->OverlapPointAll(worldPoint) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::RaycastScreenPoint(Vec2 screenPoint, const Camera* camera) {
  if (!camera) camera = Camera::main();
  if (!camera) return nullptr;
  Vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  return OverlapPoint(world.xy());
}

bool Physics2D::IsTouching(const Collider2D* a, const Collider2D* b) {
  World* w = World::Current();
  Physics* p = w ? w->FindService<Physics>() : nullptr;
  return p && p->IsTouching(a, b);
}

}  // namespace engine
