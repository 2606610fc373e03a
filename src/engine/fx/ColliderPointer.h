#pragma once
// ColliderPointer: routes presses and releases of the screen to 2D colliders
// seen through the main camera, each frame at FrameStart (order -40: after
// the input system builds the frame's touches at -100, and after the UI
// event system at -50).
//
// One pointer at a time: the first touch that begins over a 2D collider
// (the nearest, see Physics2D::RaycastScreenPoint) calls OnMouseDown() on
// the active, enabled components of that collider's object. When that touch
// ends, OnMouseUp() goes to the same object's components and, if it ended
// over the same collider, OnMouseUpAsButton() after it. A cancelled touch,
// or a collider that went away, gives OnMouseUp() alone (nothing when the
// object is gone). Touches that begin elsewhere are ignored.
//
// UI on top: the engine's UI lives in another module, so a press is tested
// against `blockedAt` when it is set (the game or the app wires it to the UI
// raycast): a press the UI takes never reaches a collider.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/fx/Collider.h"
#include "engine/input/Input.h"

namespace engine {

class ColliderPointer final : public WorldService {
 public:
  explicit ColliderPointer(World& world);
  ~ColliderPointer() override;
  ColliderPointer(const ColliderPointer&) = delete;
  ColliderPointer& operator=(const ColliderPointer&) = delete;

  // True when something else (the UI) takes a press at this screen point.
  std::function<bool(Vec2 screenPoint)> blockedAt;

  // The frame's routing (the stage hook calls it).
  void Update();
  // The collider currently held down, or nullptr.
  Collider2D* pressed() const { return pressed_.get(); }

 private:
  enum class Call { Down, Up, UpAsButton };
  void Send(GameObject& go, Call call);

  World& world_;
  Subscription hook_;
  bool tracking_ = false;
  int finger_ = 0;
  Ref<Collider2D> pressed_;
  Ref<GameObject> pressedObject_;
  // Kept across frames so routing presses allocates nothing once warm.
  std::vector<Touch> frameTouches_;
  std::vector<Ref<Component>> sendTargets_;
};

}  // namespace engine
