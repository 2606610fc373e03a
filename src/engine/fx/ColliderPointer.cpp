/*
 * Follows one touch from press to release and passes it on as mouse hooks to the pressed object's
 * components. Update has two states, told apart by tracking_: looking for a new touch on a
 * collider, or waiting for finger_ to let go. Both deliver through Send, whose hooks may change
 * the object, so targets are held as Refs and looked up again before use.
 */
#include "engine/fx/ColliderPointer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/Physics.h"
#include "engine/input/InputSystem.h"

namespace engine {

ColliderPointer::ColliderPointer(World& world) : world_(world) {
  world_.Service<InputSystem>();  // the touches this reads
  hook_ = world_.AddStageHook(FrameStage::FrameStart, [this] { Update(); }, -40);
}

// The hook captures this, so it is dropped before any member is destroyed.
ColliderPointer::~ColliderPointer() { hook_.reset(); }

void ColliderPointer::Send(GameObject& go, Call call) {
  // A snapshot, as a hook may add or remove components; it sits on
  // sendTargets_ from `first` on, read by index, so a hook's own sends stack
  // above it.
  const size_t first = sendTargets_.size();
  go.ForEachComponent<Component>([this](Component& c) { sendTargets_.emplace_back(&c); });
  const size_t end = sendTargets_.size();
  for (size_t i = first; i < end; ++i) {
    Component* c = sendTargets_[i].get();
    // Checked just before each call, since an earlier hook may have destroyed this component or
    // switched it off.
    if (!c || !c->isActiveAndEnabled()) continue;
    switch (call) {
      case Call::Down: world_.CallHook(*c, "OnMouseDown", [c] { c->OnMouseDown(); }); break;
      case Call::Up: world_.CallHook(*c, "OnMouseUp", [c] { c->OnMouseUp(); }); break;
      case Call::UpAsButton: world_.CallHook(*c, "OnMouseUpAsButton", [c] { c->OnMouseUpAsButton(); }); break;
    }
  }
  // Removes only this call's entries; those of an outer Send still being walked stay below.
  sendTargets_.resize(first);
}

void ColliderPointer::Update() {
  const std::vector<Touch>& input = world_.Service<InputSystem>().touches();
  frameTouches_.assign(input.begin(), input.end());  // a copy: hooks may push input
  const std::vector<Touch>& touches = frameTouches_;
  if (tracking_) {
    const Touch* mine = nullptr;
    for (const Touch& t : touches)
      if (t.fingerId == finger_) mine = &t;
    // A finger missing from the list counts as released, so a press cannot stay held for good.
    bool released = !mine || mine->phase == TouchPhase::Ended || mine->phase == TouchPhase::Canceled;
    if (!released) return;
    tracking_ = false;
    bool overSame = false;
    if (mine && mine->phase == TouchPhase::Ended && pressed_) {
      Collider2D* under = Physics2D::RaycastScreenPoint(mine->position);
      overSame = under && under == pressed_.get();
    }
    // The press is cleared before the hooks run, so pressed() is already null inside OnMouseUp;
    // the local Ref keeps the target.
    Ref<GameObject> go = pressedObject_;
    pressed_.reset();
    pressedObject_.reset();
    if (GameObject* g = go.get()) {
      Send(*g, Call::Up);
      // Looked up again, as OnMouseUp may have destroyed the object.
      if (overSame && go) Send(*go, Call::UpAsButton);
    }
    return;
  }
  for (const Touch& t : touches) {
    if (t.phase != TouchPhase::Began) continue;
    if (blockedAt && blockedAt(t.position)) continue;
    Collider2D* hit = Physics2D::RaycastScreenPoint(t.position);
    if (!hit || !hit->gameObject()) continue;
    // The press is recorded before OnMouseDown, so that hook already sees it through pressed().
    tracking_ = true;
    finger_ = t.fingerId;
    pressed_ = Ref<Collider2D>(hit);
    pressedObject_ = Ref<GameObject>(hit->gameObject());
    Send(*hit->gameObject(), Call::Down);
    return;
  }
}

}  // namespace engine
