/*
 * Carries a point between local and world space by recursing through the parent links, and edits
 * the tree those links describe. World position, angles and scale are worked out on each call and
 * not stored, so a world setter converts its value against the current parent and writes local
 * fields. Reparenting has to keep three things in step: the owning child or root list, the
 * object's parent and scene, and the transform's own parent link.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
Vec3 RotateZ(Vec3 p, float degrees) {
  if (degrees == 0) return p;
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
Vec3 RotateX(Vec3 p, float degrees) {
  if (degrees == 0) return p;
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
}
// A positive angle turns z towards x: (0, 0, 1) by 90 degrees gives about (1, 0, 0).
Vec3 RotateY(Vec3 p, float degrees) {
  if (degrees == 0) return p;
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
}
// Euler angles turn about z first, then x, then y (most objects turn about z
// alone, which costs one turn).
Vec3 Rotate(Vec3 p, Vec3 euler) { return RotateY(RotateX(RotateZ(p, euler.z), euler.x), euler.y); }
// Undoes Rotate by applying the negated angles in the opposite order; the same order would not
// cancel when more than one axis is turned.
Vec3 Unrotate(Vec3 p, Vec3 euler) { return RotateZ(RotateX(RotateY(p, -euler.y), -euler.x), -euler.z); }
// An axis scaled to 0 has lost its coordinate, so the inverse yields 0 there and not an infinity
// or NaN.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

Vec3 Transform::TransformPoint(Vec3 p) const {
  Vec3 s = localScale_;
  Vec3 local = Rotate({p.x * s.x, p.y * s.y, p.z * s.z}, localEuler_) + localPosition();
  Transform* up = parent();
  return up ? up->TransformPoint(local) : local;
}

// The outermost ancestor is undone first. With a position of (10, 0, 0) and scale 2 under no
// parent, world x 14 becomes 4, then 2.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Transform* up = parent();
  Vec3 p = (up ? up->InverseTransformPoint(world) : world) - localPosition();
  p = Unrotate(p, localEuler_);
  return {SafeDiv(p.x, localScale_.x), SafeDiv(p.y, localScale_.y), SafeDiv(p.z, localScale_.z)};
}

void Transform::set_position(Vec3 p) {
  Transform* up = parent();
  set_localPosition(up ? up->InverseTransformPoint(p) : p);
}

// Angles add up per axis without wrapping: 350 under a parent at 20 reads 370.
Vec3 Transform::eulerAngles() const {
  Transform* up = parent();
  return up ? up->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::set_eulerAngles(Vec3 e) {
  Transform* up = parent();
  SetCounted(localEuler_, up ? e - up->eulerAngles() : e);
}

Vec3 Transform::lossyScale() const {
  Transform* up = parent();
  return up ? Vec3::Scale(up->lossyScale(), localScale_) : localScale_;
}

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localEuler_(other.localEuler_),
      localScale_(other.localScale_),
      isRect_(other.isRect_) {}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* go = gameObject();
  if (!go) return;
  GameObject* target = newParent ? newParent->gameObject() : nullptr;
  // Also covers a root asked to become a root, which keeps its place among the roots.
  if (target == go->parent_) return;
  if (target && (target == go || newParent->IsChildOf(this))) {
    Log::Error("Transform.SetParent: an object cannot become a child of itself or of its own descendant");
    return;
  }
  // Read before any link changes, since these values are computed through the old parent.
  Vec3 worldPos = position(), worldEuler = eulerAngles(), worldScale = lossyScale();
  Scene* scene = go->scene();

  std::unique_ptr<GameObject> owned;
  auto& from = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
  for (auto it = from.begin(); it != from.end(); ++it)
    if (it->get() == go) {
      owned = std::move(*it);
      from.erase(it);
      break;
    }
  if (!owned) return;
  SceneVersion::Changed();
  World* world = World::Current();
  // The old parent has a child fewer; this one lays out in its new parent.
  if (world && go->parent_) world->NoteRectChanged(*go->parent_);
  if (target) {
    go->parent_ = target;
    parent_ = target->transform();
    // Only a root holds its scene directly, which is why the scene was fetched before this point.
    go->scene_ = nullptr;
    target->children_.push_back(std::move(owned));
  } else {
    go->parent_ = nullptr;
    parent_ = nullptr;
    go->scene_ = scene;
    scene->roots_.push_back(std::move(owned));
  }
  // Runs after relinking, because the setters convert through the new parent. A world scale of 2
  // under a parent of scale 4 is stored as 0.5. Without this step the local values stay and the
  // object may move in the world.
  if (worldPositionStays) {
    set_position(worldPos);
    set_eulerAngles(worldEuler);
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3::One();
    localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
  }
  if (world) {
    world->NoteRectChanged(*go);
    // Comes last, as it can run component hooks, which then see the finished hierarchy.
    Lifecycle::PropagateActive(*world, *go);
  }
}

int Transform::childCount() const {
  GameObject* go = gameObject();
  return go ? static_cast<int>(go->children_.size()) : 0;
}

void Transform::ReserveChildren(int count) {
  if (GameObject* go = gameObject(); go && count > 0) go->children_.reserve(static_cast<size_t>(count));
}

Transform* Transform::GetChild(int index) const {
  GameObject* go = gameObject();
  if (!go || index < 0 || index >= static_cast<int>(go->children_.size())) return nullptr;
  return go->children_[index]->transform();
}

namespace {
// A root's siblings are the other roots of its scene; null means the object has neither parent nor
// scene.
std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject* go) {
  if (go->parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&go->parent()->children());
  Scene* s = go->scene();
  return s ? const_cast<std::vector<std::unique_ptr<GameObject>>*>(&s->roots()) : nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
  GameObject* go = gameObject();
  auto* list = go ? SiblingList(go) : nullptr;
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == go) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* go = gameObject();
  auto* list = go ? SiblingList(go) : nullptr;
  if (!list) return;
  int from = GetSiblingIndex();
  // Out-of-range requests go to the nearest end. The index is the final place, counted after
  // removal: moving A to 2 in A, B, C, D gives B, C, A, D.
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == index) return;
  auto owned = std::move((*list)[from]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + index, std::move(owned));
  if (World* w = World::Current()) w->NoteRectChanged(*go);  // its group places it elsewhere
}

void Transform::SetAsLastSibling() {
  GameObject* go = gameObject();
  auto* list = go ? SiblingList(go) : nullptr;
  if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

// Takes the first child matching each segment and never backtracks, so with two children named
// "a", "a/b" searches only the first.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (int i = 0; i < at->childCount(); ++i) {
      Transform* child = at->GetChild(i);
      if (child->gameObject()->name() == part) {
        next = child;
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // Still being at the start means the path was empty, which counts as not found.
  return const_cast<Transform*>(at == this ? nullptr : at);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

// Writes the fields directly and counts one change for all three, even if the values are equal.
void Transform::CopyValuesFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localEuler_ = other.localEuler_;
  localScale_ = other.localScale_;
  SceneVersion::Changed();
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

}  // namespace engine
