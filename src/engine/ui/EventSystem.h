#pragma once
// EventSystem: routes each frame's touches to the UI.
//
// Once per frame (a FrameStart hook at order -50, after the input system
// built the frame's touches at -100 and the UI system brought canvases up to
// date at -60), every touch is raycast against the canvases, top-most first
// (UISystem::Raycast), and the hit object's handlers get the events:
//  - press: pointer down to the nearest down handler at or above the hit
//    (that object "takes the press"; failing one, the nearest click handler
//    takes it), and initialize-potential-drag to the nearest drag handler;
//  - move: enter / exit as the object under the finger changes; once the
//    finger has moved pixelDragThreshold pixels from the press, begin drag,
//    then drag each frame it moves, on the drag handler. When a drag begins
//    on a handler other than the one that took the press, the press is
//    released (pointer up) and will not click;
//  - release: pointer up on the object that took the press, click when the
//    finger is still over that object's click handler, then end drag.
//    A cancelled touch releases without clicking.
// The last movement of a touch is delivered as a drag before its release.
// Each finger is its own pointer (pointerId = finger id); on a device without
// a touch screen the left mouse button is finger 0 (see InputSystem).
#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem final : public WorldService {
 public:
  explicit EventSystem(World& world);
  ~EventSystem() override;
  // The current world's (made on first use).
  static EventSystem& current();

  // When false, touches reach no UI handler (the frame's raycasts still run).
  bool sendPointerEvents = true;
  int pixelDragThreshold = 10;
  // Presses on the same object within this many seconds count up clickCount.
  float multiClickInterval = 0.3f;

  // True when the pointer is over a raycast target this frame (a touch that
  // ended this frame still counts). pointerId -1: any pointer.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // This frame's data of a pointer (also for a touch that ended this frame).
  const PointerEventData* GetPointerData(int pointerId) const;

  // The top-most UI object at a screen point, and every one top-most first.
  RaycastResult Raycast(Vec2 screenPoint) const;
  std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;

  // One frame's routing (the FrameStart hook calls it).
  void Process();

 private:
  struct Pointer {
    PointerEventData data;
    bool released = false;
  };
  struct LastClick {
    Ref<GameObject> object;
    double time = 0;
    int count = 0;
  };
  void Press(PointerEventData& data);
  void Move(PointerEventData& data);
  void Drag(PointerEventData& data);
  void Release(PointerEventData& data, bool canceled);
  void ExitAndEnter(PointerEventData& data, GameObject* newEnter);
  using Pointers = std::map<int, Pointer>;
  Pointers::iterator AddPointer(int pointerId, const Pointer& pointer);

  World& world_;
  Subscription hook_;
  Pointers pointers_;
  std::map<int, LastClick> lastClicks_;
  // Kept across frames so routing touches allocates nothing once warm: the
  // nodes of released pointers, taken again by new ones; the frame's
  // touches and the fingers among them; the objects a pointer leaves and
  // enters (used as a stack, as handlers run while it is read).
  std::vector<Pointers::node_type> spareNodes_;
  std::vector<Touch> frameTouches_;
  std::vector<int> seenFingers_;
  std::vector<Ref<GameObject>> hoverChanges_;
};

}  // namespace engine
