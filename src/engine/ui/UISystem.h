#pragma once
// UISystem: the per-world service behind canvases. It keeps the enabled
// canvases, brings them up to date (scaler, root rectangle, layout) twice a
// frame — at FrameStart before input is routed (order -60, after the input
// system's -100 and before the event system's -50) and at Draw before the
// renderer draws (order -10) — and draws them in an overlay pass of the
// renderer (order 0), after the world.
//
// It is made by the first canvas that is enabled, and makes the EventSystem
// with it so that touches reach the UI of any world that has one.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;
class RenderContext;

class UISystem final : public WorldService {
 public:
  explicit UISystem(World& world);
  ~UISystem() override;
  static UISystem& Get();  // the current world's

  // Registering a root canvas fits it to the screen at once, so positions
  // under it are right before the first frame.
  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  // A canvas made (its Awake) and gone (its OnDestroy): the draw and the
  // raycast keep an element list ready for every canvas there is, and the
  // lists of enabled and root canvases (the layout's too) room for all of
  // them, so a canvas first shown during play (a popup, an overlay shown
  // again) allocates nothing in that frame.
  void CanvasMade();
  void CanvasGone();

  // A graphic as its canvas shows it.
  struct Element {
    Ref<Graphic> graphic;
    float alpha = 1;            // CanvasGroup alpha above it
    bool blocksRaycasts = true; // no CanvasGroup above it lets touches through
    bool drawn = true;          // false for a Mask's hidden graphic
    bool clipped = false;
    Rect clip;                  // screen rectangle of the masks above it
  };
  // What one canvas draws: a root canvas, or a nested canvas that overrides
  // sorting, with its graphics in draw order.
  struct Batch {
    Ref<Canvas> canvas;
    Ref<Canvas> root;  // maps its positions to the screen
    bool raycast = false;
    std::vector<Element> elements;
  };
  // Every canvas's batch in draw order, bottom first.
  std::vector<Batch> CollectBatches() const;
  // The same into `out`, reusing the batches and element lists it holds.
  void CollectBatches(std::vector<Batch>& out) const;

  // Applies scalers, sizes root canvases to the screen (or their camera) and
  // runs layout over every canvas.
  void UpdateCanvases();
  // Applies a root canvas's scaler and sizes its rectangle (no layout).
  void FitRoot(Canvas& canvas);
  void Draw(RenderContext& ctx);

  // The top-most graphic hit at a screen point (invalid when none). It runs
  // for every touch of every frame, so it allocates nothing once warm.
  RaycastResult Raycast(Vec2 screenPoint) const;
  // Every graphic hit, top-most first.
  std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
  // While held, raycasts reuse the canvases' batches the first of them
  // collected instead of walking every canvas again for each touch. The
  // event system holds them over one frame's touches and lets go of them
  // whenever an event handler ran (only handlers can change the UI there).
  void HoldRaycastBatches(bool hold) const {
    holdRaycastBatches_ = hold;
    heldRaycastBatchesValid_ = false;
  }
  void DropHeldRaycastBatches() const { heldRaycastBatchesValid_ = false; }

 private:
  struct BatchEntry {
    int group, order;
    size_t index;
    Canvas* canvas;
  };
  void CollectRootCanvases(std::vector<Ref<Canvas>>& out) const;
  // Calls onHit(result) for each graphic hit at p, top-most first, until it
  // answers false.
  template <class OnHit>
  void VisitHits(Vec2 p, OnHit&& onHit) const;
  World& world_;
  static constexpr size_t kCanvasRoom = 64;
  static constexpr size_t kElementRoom = 16;
  std::vector<Ref<Canvas>> canvases_;  // enable order
  // Per-frame working lists, kept so a steady frame allocates nothing.
  std::vector<Ref<Canvas>> rootsToUpdate_;
  bool updating_ = false;
  std::vector<Batch> drawBatches_;
  mutable std::vector<Batch> raycastBatches_;
  mutable bool raycasting_ = false;
  mutable bool holdRaycastBatches_ = false;
  mutable bool heldRaycastBatchesValid_ = false;
  mutable std::vector<BatchEntry> batchEntries_;
  // The element lists of batches dropped when fewer canvases were drawn,
  // handed to the batches added when more are again (canvases shown and
  // hidden in play), so their storage is not made anew each time.
  mutable std::vector<std::vector<Element>> spareElementLists_;
  size_t madeCanvases_ = 0;
  Subscription frameStartHook_, drawHook_;
  int pass_ = 0;
};

}  // namespace engine
