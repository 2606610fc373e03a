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

ColliderPointer::~ColliderPointer() { world_.RemoveStageHook(hook_); }

void ColliderPointer::Send(GameObject& go, Call call) {
  std::vector<Ref<Component>> targets;
  for (Component* c : go.GetComponents<Component>()) targets.emplace_back(c);
  for (auto& r : targets) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    switch (call) {
      case Call::Down: world_.CallHook(*c, "OnMouseDown", [c] { c->OnMouseDown(); }); break;
      case Call::Up: world_.CallHook(*c, "OnMouseUp", [c] { c->OnMouseUp(); }); break;
      case Call::UpAsButton: world_.CallHook(*c, "OnMouseUpAsButton", [c] { c->OnMouseUpAsButton(); }); break;
    }
  }
}

void ColliderPointer::Update() {
  const std::vector<Touch> touches = world_.Service<InputSystem>().touches();  // a copy: hooks may push input
  if (tracking_) {
    const Touch* mine = nullptr;
    for (const Touch& t : touches)
      if (t.fingerId == finger_) mine = &t;
    bool released = !mine || mine->phase == TouchPhase::Ended || mine->phase == TouchPhase::Canceled;
    if (!released) return;
    tracking_ = false;
    bool overSame = false;
    if (mine && mine->phase == TouchPhase::Ended && pressed_) {
      Collider2D* under = Physics2D::RaycastScreenPoint(mine->position);
      overSame = under && under == pressed_.get();
    }
    Ref<GameObject> go = pressedObject_;
    pressed_.reset();
    pressedObject_.reset();
    if (GameObject* g = go.get()) {
      Send(*g, Call::Up);
      if (overSame && go) Send(*go, Call::UpAsButton);
    }
    return;
  }
  for (const Touch& t : touches) {
    if (t.phase != TouchPhase::Began) continue;
    if (blockedAt && blockedAt(t.position)) continue;
    Collider2D* hit = Physics2D::RaycastScreenPoint(t.position);
    if (!hit || !hit->gameObject()) continue;
    tracking_ = true;
    finger_ = t.fingerId;
    pressed_ = Ref<Collider2D>(hit);
    pressedObject_ = Ref<GameObject>(hit->gameObject());
    Send(*hit->gameObject(), Call::Down);
    return;
  }
}

}  // namespace engine
