#pragma once
// PointerEventData: what the event system tells pointer handlers about one
// pointer (a finger, or the mouse acting as finger 0). Positions are screen
// pixels, origin bottom-left.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;

// The top-most graphic under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Canvas> canvas;  // the canvas whose raycaster found it
  Vec2 screenPosition;
  Vec3 worldPosition;
  int sortingOrder = 0;
  int depth = 0;  // draw position inside its canvas; larger is on top
  bool isValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
 public:
  int pointerId = 0;  // the finger id
  Vec2 position;       // now
  Vec2 delta;          // since the last event of this pointer
  Vec2 pressPosition;  // where the press began
  double clickTime = 0;  // unscaled time of the last click
  int clickCount = 0;    // consecutive clicks on the same object
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;     // the object the pointer is over (its raycast hit)
  Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
  Ref<GameObject> rawPointerPress;  // the object hit at the press, handler or not
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;      // the nearest drag handler above the press

  // True while a handler has claimed the event (handlers may set it).
  bool used = false;
  void Use() { used = true; }

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
