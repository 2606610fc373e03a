/*
 * Turns the enabled canvases into flat, sorted lists of graphics that serve both drawing and hit
 * testing. UpdateCanvases fits the root canvases and runs layout; CollectBatches sorts the
 * canvases and walks their objects, folding in group alpha, touch blocking and mask rectangles.
 * Draw goes through the batches forward and VisitHits backward, so what is drawn last is hit
 * first. The working lists are members that keep their storage between calls, and a flag sends a
 * reentrant update or raycast to a local list instead.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/ReserveRoom.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutTracker.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

// Rectangles that do not meet give zero size, not a negative one: x 0..10 against 20..30 has x0 =
// 20, x1 = 10 and so width 0, which Draw tests for.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <class T>
T* Enabled(const GameObject& go) {
  return go.FindComponent<T>([](const T& c) { return c.enabled(); });
}

template <class T>
T* ActiveAndEnabled(const GameObject& go) {
  return go.FindComponent<T>([](const T& c) { return c.isActiveAndEnabled(); });
}

// The screen rectangle an object clips its children to, if it is a mask.
bool MaskRect(const GameObject& go, const Canvas& root, Rect* out) {
  // A Mask counts only with a Graphic on the same object; a RectMask2D needs none.
  bool masks = Enabled<RectMask2D>(go) || (Enabled<Mask>(go) && go.GetComponent<Graphic>());
  RectTransform* rt = go.rectTransform();
  if (!masks || !rt) return false;
  Vec3 w[4];
  rt->GetWorldCorners(w);
  // Clipping is by an upright screen rectangle, so a rotated mask clips to the bounds of its four
  // corners, which is more than its own shape.
  Quad q{root.WorldToScreen(w[0]), root.WorldToScreen(w[1]), root.WorldToScreen(w[2]), root.WorldToScreen(w[3])};
  *out = q.bounds();
  return true;
}

// What the objects above pass down. Walk takes it by value, so a change made for one child does
// not leak to its siblings. `clip` means something only while `clipped` is true.
struct WalkState {
  float alpha = 1;
  bool blocks = true;
  bool clipped = false;
  Rect clip;
};

// Alphas multiply: a group of 0.5 under one of 0.5 shows at 0.25. With ignoreParentGroups it
// starts over at its own 0.5, and its blocksRaycasts replaces the inherited one. Clipping is not
// reset by it.
void ApplyGroups(const GameObject& go, WalkState& s) {
  go.ForEachComponent<CanvasGroup>([&s](const CanvasGroup& g) {
    if (!g.enabled()) return;
    if (g.ignoreParentGroups) {
      s.alpha = g.alpha;
      s.blocks = g.blocksRaycasts;
    } else {
      s.alpha *= g.alpha;
      s.blocks = s.blocks && g.blocksRaycasts;
    }
  });
}

void ApplyMask(const GameObject& go, const Canvas& root, WalkState& s) {
  Rect r;
  if (!MaskRect(go, root, &r)) return;
  // The first mask sets the clip outright; a nested one can only shrink it.
  s.clip = s.clipped ? Intersect(s.clip, r) : r;
  s.clipped = true;
}

// Applies the groups and masks of `at` and the objects above it, top first.
void ApplyFromTop(const GameObject* at, const Canvas& root, WalkState& s) {
  if (!at) return;
  // The recursion goes first so that a group with ignoreParentGroups discards what is above it,
  // not what is below.
  ApplyFromTop(at->parent(), root, s);
  ApplyGroups(*at, s);
  ApplyMask(*at, root, s);
}

// The state a nested canvas inherits from the objects above it.
WalkState Inherited(const GameObject& go, const Canvas& root) {
  WalkState s;
  // Starts at the parent because Walk applies the canvas object's own groups and masks; starting
  // at the object itself would multiply its alpha in twice.
  ApplyFromTop(go.parent(), root, s);
  return s;
}

// Appends an object before its children and the children in order, so the list is in draw order
// and a later element covers an earlier one.
void Walk(const GameObject& go, const Canvas& batchCanvas, const Canvas& root, WalkState s,
          std::vector<UISystem::Element>& out) {
  if (!go.activeInHierarchy()) return;
  // The batch's own canvas is exempt from the test below; otherwise a nested canvas that overrides
  // sorting would end its own walk at once.
  if (&go != batchCanvas.gameObject()) {
    // A nested canvas that sorts on its own is a batch of its own.
    if (Canvas* nested = Enabled<Canvas>(go); nested && nested->overrideSorting) return;
  }
  // Groups come before the graphic and the mask after it: a CanvasGroup affects the graphic on its
  // own object, while a mask clips only the children.
  ApplyGroups(go, s);
  if (Graphic* g = ActiveAndEnabled<Graphic>(go)) {
    UISystem::Element e;
    e.graphic = g;
    e.alpha = s.alpha;
    e.blocksRaycasts = s.blocks;
    e.clipped = s.clipped;
    e.clip = s.clip;
    // A mask graphic that is not shown is still listed, since it can still be hit: Draw looks at
    // `drawn`, VisitHits does not.
    if (Mask* m = Enabled<Mask>(go)) e.drawn = m->showMaskGraphic;
    out.push_back(e);
  }
  ApplyMask(go, root, s);
  for (auto& child : go.children()) Walk(*child, batchCanvas, root, s, out);
}

}  // namespace

UISystem::UISystem(World& world) : world_(world) {
  world_.Service<EventSystem>();
  // Room for a busy screen's canvases (each rating popup is one), so the
  // first popups do not grow the per-frame lists in a played frame.
  for (auto* list : {&canvases_, &rootsToUpdate_}) list->reserve(kCanvasRoom);
  drawBatches_.reserve(kCanvasRoom);
  raycastBatches_.reserve(kCanvasRoom);
  batchEntries_.reserve(kCanvasRoom);
  spareElementLists_.reserve(kCanvasRoom);
  frameStartHook_ = world_.AddStageHook(FrameStage::FrameStart, [this] { UpdateCanvases(); }, -60);
  drawHook_ = world_.AddStageHook(FrameStage::Draw, [this] { UpdateCanvases(); }, -10);
  pass_ = world_.Service<Renderer>().AddOverlayPass(0, [this](RenderContext& ctx) { Draw(ctx); });
}

UISystem::~UISystem() {
  // The hooks and the pass capture `this`, so they must go before the object does. The renderer is
  // looked up with FindService and tested, as there may be none left at this point.
  frameStartHook_.reset();
  drawHook_.reset();
  if (auto* r = world_.FindService<Renderer>()) r->RemovePass(pass_);
}

UISystem& UISystem::Get() { return World::Current()->Service<UISystem>(); }

void UISystem::Register(Canvas* canvas) {
  // Drops dead refs in passing. A canvas already listed keeps its place, and that place breaks
  // ties between equal sorting orders.
  std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
  for (auto& r : canvases_)
    if (r.get() == canvas) return;
  canvases_.emplace_back(canvas);
  if (canvas->isRootCanvas()) FitRoot(*canvas);
}

void UISystem::CanvasMade() {
  ++madeCanvases_;
  // One list for the canvas's draw batch and one for its raycast batch.
  const size_t wanted = 2 * madeCanvases_;
  // Room for the case where every list is handed back at once, so that push_back in CollectBatches
  // need not grow this vector.
  if (spareElementLists_.capacity() < wanted) spareElementLists_.reserve(wanted);
  // Lists in use count along with the spare ones. With 3 canvases 6 are wanted; 2 draw batches, 2
  // raycast batches and 1 spare make 5, so one is added.
  while (drawBatches_.size() + raycastBatches_.size() + spareElementLists_.size() < wanted) {
    spareElementLists_.emplace_back();
    spareElementLists_.back().reserve(kElementRoom);
  }
  ReserveRoom(canvases_, madeCanvases_);
  ReserveRoom(rootsToUpdate_, madeCanvases_);
  world_.Service<LayoutTracker>().MakeRoomForCanvases(madeCanvases_);
}

void UISystem::CanvasGone() {
  // The lists stay for canvases made later. The test keeps the unsigned count from wrapping below
  // zero.
  if (madeCanvases_ > 0) --madeCanvases_;
}

void UISystem::Unregister(Canvas* canvas) {
  std::erase_if(canvases_, [canvas](const Ref<Canvas>& r) { return !r || r.get() == canvas; });
}

void UISystem::CollectRootCanvases(std::vector<Ref<Canvas>>& out) const {
  out.clear();
  for (auto& r : canvases_)
    if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.emplace_back(c);
}

void UISystem::FitRoot(Canvas& canvas) {
  RectTransform* rt = canvas.rectTransform();
  // A world-space canvas keeps the rectangle and transform it was given.
  if (!rt || canvas.renderMode == RenderMode::WorldSpace) return;
  // Runs before scaleFactor is read, so that a change the scaler makes counts in this same pass.
  if (CanvasScaler* scaler = canvas.GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Apply();
  float scale = canvas.scaleFactor > 0 ? canvas.scaleFactor : 1;
  Rect pr = canvas.pixelRect();
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({0, 0});
  rt->set_pivot({0.5f, 0.5f});
  // Size times scale gives back the pixels: 1920 x 1080 at scale 2 is a 960 x 540 rectangle drawn
  // twice as large.
  rt->set_sizeDelta({pr.width / scale, pr.height / scale});
  Camera* cam = canvas.renderMode == RenderMode::ScreenSpaceCamera ? canvas.worldCamera.get() : nullptr;
  // Without a camera a ScreenSpaceCamera canvas is placed like an overlay, in pixels. The height
  // test also guards the division below.
  if (!cam || pr.height <= 0) {
    rt->set_localScale({scale, scale, 1});
    rt->set_eulerAngles({0, 0, 0});
    rt->set_position({pr.center().x, pr.center().y, 0});
    return;
  }
  // Fills the camera's view at planeDistance: one pixel of the viewport is
  // 2 * orthographicSize / height world units.
  float unitsPerPixel = 2 * cam->orthographicSize / pr.height;
  // With orthographicSize 5 and a height of 1000 a pixel is 0.01 units. At scale 2 the rectangle
  // is 500 high and scaled by 0.02, which gives 10 units, the full height of the view.
  rt->set_localScale({unitsPerPixel * scale, unitsPerPixel * scale, 1});
  rt->set_eulerAngles({0, 0, cam->transform()->eulerAngles().z});
  rt->set_position(cam->ScreenToWorldPoint({pr.center().x, pr.center().y, canvas.planeDistance}));
}

void UISystem::UpdateCanvases() {
  // Layout code may force an update from inside this one: that nested call
  // gets a list of its own.
  std::vector<Ref<Canvas>> nested;
  // Only the outermost call uses the member list and clears the flag; a nested call doing either
  // would disturb the loop still running above it.
  const bool outer = !updating_;
  std::vector<Ref<Canvas>>& roots = outer ? rootsToUpdate_ : nested;
  updating_ = true;
  CollectRootCanvases(roots);
  // Fitting comes before layout, which works from the root sizes set here.
  for (const Ref<Canvas>& root : roots)
    if (Canvas* c = root.get()) FitRoot(*c);
  // Only what changed is laid out again (LayoutTracker.h).
  world_.Service<LayoutTracker>().Update(roots);
  if (outer) updating_ = false;
}

std::vector<UISystem::Batch> UISystem::CollectBatches() const {
  std::vector<Batch> out;
  CollectBatches(out);
  return out;
}

void UISystem::CollectBatches(std::vector<Batch>& out) const {
  std::vector<BatchEntry>& entries = batchEntries_;
  entries.clear();
  for (size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i].get();
    // A nested canvas without sorting of its own is walked as part of the canvas that draws it; an
    // entry here would list its graphics twice.
    if (!c || !c->isActiveAndEnabled() || c->drawingCanvas() != c) continue;
    Canvas* root = c->rootCanvas();
    // Overlays form group 1 and sort after the rest whatever their order: an overlay with
    // sortingOrder 0 still lies above a world-space canvas with 100.
    bool overlay = root->eventCamera() == nullptr && root->renderMode != RenderMode::WorldSpace;
    entries.push_back({overlay ? 1 : 0, c->sortingOrder, i, c});
  }
  // A total order (the index breaks ties), so std::sort, which needs no buffer.
  std::sort(entries.begin(), entries.end(), [](const BatchEntry& a, const BatchEntry& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.order != b.order) return a.order < b.order;
    return a.index < b.index;
  });
  // Batches and their element lists are refilled in place, keeping their storage.
  const size_t kept = std::min(out.size(), entries.size());
  // When the count shrinks, say from 5 batches to 3, the last two element lists are saved before
  // resize would destroy them.
  for (size_t i = kept; i < out.size(); ++i) spareElementLists_.push_back(std::move(out[i].elements));
  out.resize(entries.size());
  for (size_t i = kept; i < out.size(); ++i) {
    if (spareElementLists_.empty()) {
      // A new batch (a popup's canvas) gets room for a few graphics at once.
      out[i].elements.reserve(kElementRoom);
      continue;
    }
    out[i].elements = std::move(spareElementLists_.back());
    spareElementLists_.pop_back();
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const BatchEntry& e = entries[i];
    Canvas* root = e.canvas->rootCanvas();
    Batch& b = out[i];
    b.canvas = e.canvas;
    b.root = root;
    // A raycaster on the root also serves its nested canvases.
    b.raycast = Enabled<GraphicRaycaster>(*e.canvas->gameObject()) || Enabled<GraphicRaycaster>(*root->gameObject());
    // clear() keeps the capacity, so refilling a list of similar length allocates nothing.
    b.elements.clear();
    WalkState s = e.canvas == root ? WalkState{} : Inherited(*e.canvas->gameObject(), *root);
    Walk(*e.canvas->gameObject(), *e.canvas, *root, s, b.elements);
  }
}

void UISystem::Draw(RenderContext& ctx) {
  CollectBatches(drawBatches_);
  for (auto& batch : drawBatches_) {
    Canvas* root = batch.root.get();
    if (!root) continue;
    GraphicDrawState state{root, 1};
    for (auto& e : batch.elements) {
      Graphic* g = e.graphic.get();
      if (!g || !e.drawn) continue;
      // An empty clip shows nothing, so the graphic is skipped without touching the clip stack.
      if (e.clipped && (e.clip.width <= 0 || e.clip.height <= 0)) continue;
      state.alpha = e.alpha;
      // Push and pop must stay paired around the draw, or the clip would reach the graphics after
      // it.
      if (e.clipped) ctx.PushClipRect(e.clip);
      g->Draw(ctx, state);
      if (e.clipped) ctx.PopClipRect();
    }
  }
}

template <class OnHit>
void UISystem::VisitHits(Vec2 p, OnHit&& onHit) const {
  // A graphic's hit test could raycast again: that nested call gets batches
  // of its own.
  std::vector<Batch> nested;
  const bool outer = !raycasting_;
  std::vector<Batch>& batches = outer ? raycastBatches_ : nested;
  raycasting_ = true;
  // Collects afresh unless this is the outermost call, batches are held and the held ones are
  // valid. For three touches in one hold the first collects and the other two reuse its lists,
  // until DropHeldRaycastBatches makes the next one collect again.
  if (!outer || !holdRaycastBatches_ || !heldRaycastBatchesValid_) CollectBatches(batches);
  if (outer && holdRaycastBatches_) heldRaycastBatchesValid_ = true;
  bool more = true;
  // Both loops run backward, from the last batch and element drawn to the first, so the first hit
  // reported is the top-most.
  for (auto b = batches.rbegin(); more && b != batches.rend(); ++b) {
    if (!b->raycast || !b->root) continue;
    for (int i = static_cast<int>(b->elements.size()) - 1; more && i >= 0; --i) {
      const Element& e = b->elements[i];
      Graphic* g = e.graphic.get();
      if (!g || !g->raycastTarget || !e.blocksRaycasts) continue;
      if (e.clipped && !e.clip.Contains(p)) continue;
      // The graphic's own test comes last, after the plain flag and rectangle checks have ruled
      // out what they can.
      if (!g->IsRaycastHit(p)) continue;
      RaycastResult r;
      r.gameObject = g->gameObject();
      r.canvas = b->canvas;
      r.screenPosition = p;
      r.worldPosition = b->root->ScreenToWorld(p);
      r.sortingOrder = b->canvas->sortingOrder;
      // The index within the batch: higher is nearer the top, but it does not compare across
      // canvases.
      r.depth = i;
      more = onHit(r);
    }
  }
  if (outer) raycasting_ = false;
}

std::vector<RaycastResult> UISystem::RaycastAll(Vec2 p) const {
  std::vector<RaycastResult> hits;
  VisitHits(p, [&hits](const RaycastResult& r) {
    hits.push_back(r);
    return true;
  });
  return hits;
}

RaycastResult UISystem::Raycast(Vec2 p) const {
  RaycastResult top;
  VisitHits(p, [&top](const RaycastResult& r) {
    top = r;
    // False ends the visit at the first hit; with no hit `top` stays as constructed.
    return false;
  });
  return top;
}

}  // namespace engine
