/*
 * Builds objects, links them into the tree and attaches components to them. New gives ownership to
 * the parent's child list or the scene's root list, and the parent, scene and transform pointers
 * are plain links that own nothing. Components added after construction pass through
 * AttachComponent, which registers them with the current world and runs or defers their hooks.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneVersion.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

GameObject::GameObject(std::string name, bool rect) {
  set_name(std::move(name));
  std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
  // The transform takes slot 0 directly, without AttachComponent, so it is neither entered in the
  // world's component list nor refreshed here.
  t->owner_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

// The copy starts with a null transform_, no components, no children and no parent.
GameObject::GameObject(const GameObject& other)
    : Object(other), tag_(other.tag_), layer_(other.layer_), activeSelf_(other.activeSelf_) {}

GameObject::~GameObject() {
  // Children first, then components, so Refs to them read empty together.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::New(std::string name, Transform* parent, bool rect) {
  World* world = World::Current();
  if (!world) {
    Log::Error("GameObject::New: no world");
    return nullptr;
  }
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), rect));
  GameObject* go = owned.get();
  if (parent && parent->gameObject()) {
    GameObject* p = parent->gameObject();
    go->parent_ = p;
    // Transforms keep a parent link of their own, which has to agree with parent_.
    go->transform_->parent_ = p->transform_;
    p->children_.push_back(std::move(owned));
    go->activeInHierarchy_ = p->activeInHierarchy_;
  } else {
    Scene& scene = world->TargetScene();
    go->scene_ = &scene;
    scene.roots_.push_back(std::move(owned));
    go->activeInHierarchy_ = true;
  }
  world->NoteRectChanged(*go);
  return go;
}

RectTransform* GameObject::rectTransform() const {
  return transform_ && transform_->isRect() ? static_cast<RectTransform*>(transform_) : nullptr;
}

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  if (World* w = World::Current()) Lifecycle::PropagateActive(*w, *this);
}

void GameObject::ForgetTypeSlots() const {
  // A null type matches no lookup, so the next lookup of each type scans the components again.
  typeSlots_.fill({});
  nextTypeSlot_ = 0;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  World* world = World::Current();
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  // A failed lookup is remembered as an empty mask; if kept, it would hide the new component.
  ForgetTypeSlots();
  SceneVersion::Changed();
  if (!world) return;
  world->components_.emplace_back(c);
  // A destroy lists the components it tears down: room for all there are,
  // so that destroying a tree in a frame of play allocates nothing.
  if (world->deletingComponents_.capacity() < world->components_.capacity())
    world->deletingComponents_.reserve(world->components_.capacity());
  // While a hold is open the hooks wait in pendingHooks_; otherwise Awake and OnEnable can run
  // before AddComponent returns.
  if (world->holdDepth_ > 0) {
    world->pendingHooks_.emplace_back(c);
  } else {
    Lifecycle::Refresh(*world, *c);
  }
}

}  // namespace engine
