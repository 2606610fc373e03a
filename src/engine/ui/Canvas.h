#pragma once
// Canvas: the root of a tree of UI elements, drawn after the world.
//
// Render modes:
//  - ScreenSpaceOverlay: the canvas covers the screen; its root rectangle is
//    sized to screen / scaleFactor and placed so that world space under the
//    canvas is screen pixels (origin bottom-left).
//  - ScreenSpaceCamera: as overlay, but placed `planeDistance` in front of
//    `worldCamera` and scaled so it fills that camera's view: UI world
//    positions are then world units seen by that camera (a UI element's
//    position can be compared with world objects). Without a camera it
//    behaves as an overlay.
//  - WorldSpace: the root rectangle is left as the content placed it, and the
//    main camera (or worldCamera) shows it.
//
// Draw order: canvases draw after the world. Camera and world canvases come
// first, overlay canvases last (an overlay is always on top), each group by
// sortingOrder, ties in the order the canvases were enabled. Inside a canvas,
// elements draw in hierarchy order: a parent before its children, later
// siblings on top. A canvas nested under another joins its parent's drawing
// unless it sets overrideSorting, in which case it is drawn (and hit) as a
// canvas of its own at its sortingOrder.
//
// A canvas takes touches only with an enabled GraphicRaycaster on its object
// (a nested canvas that sorts on its own may also rely on its root's).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)

 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only
  float planeDistance = 100;     // ScreenSpaceCamera
  Ref<Camera> worldCamera;
  // Screen pixels per canvas unit; a CanvasScaler on the object sets it each frame.
  float scaleFactor = 1;
  float referencePixelsPerUnit = 100;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The canvas that draws this one: itself when root or overriding sorting,
  // else the one its parent canvas draws with.
  Canvas* drawingCanvas() const;
  // Sort order of the drawing canvas (a nested canvas inherits its parent's).
  int effectiveSortingOrder() const;
  RectTransform* rectTransform() const;

  // The screen rectangle the canvas covers, in pixels.
  Rect pixelRect() const;
  // The camera through which screen points map to this canvas: nullptr for
  // overlays (screen pixels are world units there).
  Camera* eventCamera() const;
  // Screen pixels <-> world positions of elements under this canvas.
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;

  // Brings every canvas up to date now: scalers, root rectangles and layout
  // (otherwise done once per frame before input routing and before drawing).
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace engine
