/*
 * Runs once per Draw stage to turn the world's registered cameras, renderables, masks and passes
 * into one image and one draw list. RenderFrame prepares the backend, lets DrawCamera cull, sort
 * and draw for each active camera in depth order, then runs the overlay passes on top and swaps
 * the finished list into lastFrame_. The backend and the single context are shared by the whole
 * frame, so BeginPass has to come before the drawing of each camera or pass. Registration order
 * doubles as creation order, which breaks ties when sorting.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/ReserveRoom.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextEngine.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Shared edges count as touching: bounds ending at x = 5 are kept by a view starting at x = 5, and
// zero-size bounds inside the view pass too.
bool TouchesInclusive(const Rect& a, const Rect& b) {
  return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

// Runs a draw call; an exception is logged with what threw, named by
// `describe` (called only then, so a normal frame builds no name).
template <class F, class Describe>
void Guarded(F&& call, Describe&& describe) {
  // Catching here confines a failure to one renderable or pass, so the rest of the frame still
  // draws and RenderFrame reaches its closing steps.
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("Renderer: " + describe() + ": " + e.what());
  } catch (...) {
    Log::Error("Renderer: " + describe() + ": unknown exception");
  }
}
}  // namespace

// The context is built from *backend_, so backend_ must be initialised first; member declaration
// order decides that, not the order written here.
Renderer::Renderer(World& world)
    : world_(world), backend_(std::make_unique<RenderBackend>()), context_(new RenderContext(*backend_)) {
  hookId_ = world.AddStageHook(FrameStage::Draw, [this] {
    if (drawEnabled) RenderFrame();
  });
}

// The hook's lambda captures this, so it is released before the members it uses are destroyed.
Renderer::~Renderer() { hookId_.reset(); }

Renderer& Renderer::Get() { return World::Current()->Service<Renderer>(); }

Renderer* Renderer::Find() {
  World* w = World::Current();
  return w ? w->FindService<Renderer>() : nullptr;
}

// Appending keeps the list in creation order, which DrawCamera's tie-break relies on.
void Renderer::Register(Renderable* renderable) { renderables_.push_back(Ref<Renderable>(renderable)); }

void Renderer::Register(Camera* camera) { cameras_.push_back(Ref<Camera>(camera)); }

void Renderer::Register(SpriteMask* mask) { masks_.push_back(Ref<SpriteMask>(mask)); }

int Renderer::AddOverlayPass(int order, OverlayPass draw) {
  int id = nextPassId_++;
  // Each pass lives in its own allocation, so the Pass pointers in passOrder_ stay valid when a
  // running pass adds another and passes_ reallocates.
  passes_.push_back(std::make_unique<Pass>(Pass{id, order, false, std::move(draw), {}, false}));
  return id;
}

int Renderer::AddCameraPass(int order, CameraPass draw) {
  int id = nextPassId_++;
  passes_.push_back(std::make_unique<Pass>(Pass{id, order, true, {}, std::move(draw), false}));
  return id;
}

void Renderer::RemovePass(int id) {
  // The drawing loops test this flag just before each call, so a pass removed by an earlier one in
  // the same frame does not run.
  for (auto& p : passes_)
    if (p->id == id) p->removed = true;
  // While drawing, the pass may be running: it goes at the end of the frame.
  if (!drawing_) std::erase_if(passes_, [](const std::unique_ptr<Pass>& p) { return p->removed; });
}

void Renderer::SortedPasses(bool camera, std::vector<Pass*>& out) const {
  out.clear();
  for (const auto& p : passes_)
    if (p->camera == camera && !p->removed) out.push_back(p.get());
  // Passes of equal order keep the order they were added in (ids grow with
  // it). The sorts of a frame use a total order and std::sort, as
  // std::stable_sort allocates a buffer each time.
  std::sort(out.begin(), out.end(),
            [](const Pass* a, const Pass* b) { return a->order != b->order ? a->order < b->order : a->id < b->id; });
}

Vec2 Renderer::targetSize() const { return {float(backend_->width()), float(backend_->height())}; }

bool Renderer::hasWindow() const { return backend_->hasWindow(); }

void Renderer::CompactRegistrations() {
  // erase_if keeps the survivors in their relative order, so creation order still holds.
  std::erase_if(renderables_, [](const Ref<Renderable>& r) { return !r; });
  std::erase_if(cameras_, [](const Ref<Camera>& c) { return !c; });
  std::erase_if(masks_, [](const Ref<SpriteMask>& m) { return !m; });
}

std::vector<Camera*> Renderer::ActiveCameras() const {
  std::vector<Camera*> out;
  CollectActiveCameras(out);
  return out;
}

void Renderer::CollectActiveCameras(std::vector<Camera*>& out) const {
  // Clearing instead of returning a new vector lets RenderFrame reuse the storage of
  // frameCameras_.
  out.clear();
  for (const auto& ref : cameras_)
    if (Camera* c = ref.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  // By depth, ties in creation order: an insertion sort, stable without a
  // buffer, for the few cameras there are.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j - 1]->depth > out[j]->depth; --j) std::swap(out[j - 1], out[j]);
}

Camera* Renderer::MainCamera() const {
  Camera* first = nullptr;
  for (const auto& ref : cameras_) {
    Camera* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    // The first active camera with the tag wins at once; otherwise the earliest registered active
    // one is the fallback, and depth plays no part.
    if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

void Renderer::DrawCamera(RenderContext& ctx, Camera& camera) {
  Rect pixels = camera.pixelRect();
  if (pixels.width <= 0 || pixels.height <= 0) return;
  ctx.BeginPass(&camera, pixels);
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    Color bg = camera.backgroundColor;
    bg.a = 1;
    // FillRect counts y from the top, so the viewport is flipped: with a target 600 high and a
    // viewport from y = 0 to 200, the fill starts at 600 - 200 = 400.
    backend_->FillRect({pixels.x, float(backend_->height()) - pixels.yMax(), pixels.width, pixels.height}, bg);
  }

  std::vector<DrawItem>& items = drawItems_;
  items.clear();
  // Grown by doubling: a scene whose renderables grow one by one (a pool
  // filling) reallocates the list a few times, not at every new one.
  ReserveRoom(items, renderables_.size());
  const bool tilted = camera.isTilted();
  const Rect view = camera.viewBounds();
  SortingLayers& layers = SortingLayers::Get();
  for (const auto& ref : renderables_) {
    const Renderable* r = ref.get();
    if (!r || !r->isActiveAndEnabled() || !r->HasContent()) continue;
    if (r->gameObject() && !camera.SeesLayer(r->gameObject()->layer())) continue;
    float depth = 0;
    if (tilted) {
      const Vec3 at = r->transform() ? r->transform()->position() : Vec3{};
      if (!camera.Sees(r->bounds(), at.z)) continue;
      depth = camera.DepthOf(at);
      // A NaN depth would break the strict ordering std::sort requires, so depths that are not
      // finite become 0.
      if (!std::isfinite(depth)) depth = 0;
    } else if (!TouchesInclusive(r->bounds(), view)) {
      continue;
    }
    // items.size() is the index this entry gets, so it rises in creation order and no two items
    // compare equal. That makes the unstable std::sort give a repeatable result.
    items.push_back({layers.ValueOf(r->sortingLayerID()), r->sortingOrder, depth, items.size(), r});
  }
  // Equal layer and order: far first (a tilted camera), then creation order.
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.creation < b.creation;
  });
  // The list is complete before the first Draw runs, so a renderable registered by a Draw cannot
  // disturb the loop over renderables_; it waits for a later camera or frame.
  for (const DrawItem& item : items) {
    item.renderable->MarkDrawn(frame_);
    Guarded([&] { DrawMasked(ctx, camera, *item.renderable); },
            [&] { return std::string(item.renderable->TypeName()) + ".Draw"; });
  }

  SortedPasses(true, passOrder_);
  for (Pass* pass : passOrder_) {
    if (pass->removed) continue;
    // Beginning anew for each pass drops clips the previous pass or renderable left pushed.
    ctx.BeginPass(&camera, pixels);
    Guarded([&] { pass->perCamera(ctx, camera); }, [&] { return "camera pass " + std::to_string(pass->id); });
  }
  ctx.EndPass();
}

const SpriteMask* Renderer::ActiveMaskOf(const Renderable& renderable) const {
  const GameObject* owner = renderable.gameObject();
  const Scene* scene = owner ? owner->scene() : nullptr;
  for (const auto& ref : masks_) {
    const SpriteMask* mask = ref.get();
    // The first registered active mask in the renderable's own scene is used; further masks there
    // are not combined with it.
    if (mask && mask->isActiveAndEnabled() && mask->gameObject()->scene() == scene) return mask;
  }
  return nullptr;
}

void Renderer::DrawMasked(RenderContext& ctx, const Camera& camera, const Renderable& renderable) {
  const SpriteMaskInteraction interaction = renderable.MaskInteraction();
  const SpriteMask* mask = interaction == SpriteMaskInteraction::None ? nullptr : ActiveMaskOf(renderable);
  // With no active mask, even a renderable set to show only inside one is drawn whole.
  if (!mask) {
    renderable.Draw(ctx);
    return;
  }
  const Rect inside = mask->ScreenRect(camera);
  if (interaction == SpriteMaskInteraction::VisibleInsideMask) {
    ctx.PushClipRect(inside);
    renderable.Draw(ctx);
    ctx.PopClipRect();
    return;
  }
  // Outside: the bands below, above, left and right of the mask, the
  // renderable drawn into each and recorded once.
  const Rect all = ctx.clipRect();
  // Clamping keeps the bands within the clip. With a clip 0 to 100 high and a mask from 20 to 60,
  // the lower band is 20 high, the upper 40 and the side bands 40. A mask wholly above the clip
  // gives top = bottom = 100, so the lower band covers everything and the others are skipped.
  const float top = std::clamp(inside.yMax(), all.y, all.yMax());
  const float bottom = std::clamp(inside.y, all.y, all.yMax());
  const Rect bands[4] = {{all.x, all.y, all.width, bottom - all.y},
                         {all.x, top, all.width, all.yMax() - top},
                         {all.x, bottom, std::max(0.0f, inside.x - all.x), top - bottom},
                         {inside.xMax(), bottom, std::max(0.0f, all.xMax() - inside.xMax()), top - bottom}};
  bool recorded = false;
  for (const Rect& band : bands) {
    if (band.width <= 0 || band.height <= 0) continue;
    ctx.PushClipRect(band);
    // False for the first non-empty band and true afterwards, so the draw list gets one set of
    // records however many bands are drawn.
    ctx.recordsMuted_ = recorded;
    renderable.Draw(ctx);
    ctx.recordsMuted_ = false;
    ctx.PopClipRect();
    recorded = true;
  }
}

void Renderer::RenderFrame() {
  // A draw callback that asks for another frame returns here, as the nested call would reuse the
  // same context and lists.
  if (drawing_) return;
  drawing_ = true;
  ++frame_;
  // The frame records into the list of the frame before last, reusing its storage.
  DrawList& list = recording_;
  list.BeginRecording(frame_);

  Platform& platform = Platform::Get();
  Backend* host = platform.backend();
  SDL_Window* window = host ? host->window() : nullptr;
  Vec2 size = platform.screenSize();
  if (!backend_->Prepare(window, int(size.x), int(size.y))) {
    // Once per distinct failure: frames keep running and recording without pixels.
    if (backend_->error() != loggedError_) Log::Error("Renderer: " + backend_->error());
    loggedError_ = backend_->error();
  } else {
    // Forgetting the error after a success means the same failure is logged again if it returns.
    loggedError_.clear();
  }

  backend_->recording = &list;
  backend_->frame = frame_;
  backend_->text = &world_.Service<TextEngine>();
  backend_->layers = &world_.Service<SortingLayers>();
  backend_->BeginFrame();
  backend_->Clear(Color::Black());

  RenderContext& ctx = *context_;
  // Done before anything is drawn, while no loop is walking these lists.
  CompactRegistrations();
  // Cameras drawn this frame; a camera made by a pass waits for the next one.
  CollectActiveCameras(frameCameras_);
  for (Camera* camera : frameCameras_) DrawCamera(ctx, *camera);

  SortedPasses(false, passOrder_);
  Rect whole{0, 0, float(backend_->width()), float(backend_->height())};
  for (Pass* pass : passOrder_) {
    if (pass->removed) continue;
    ctx.BeginPass(nullptr, whole);
    Guarded([&] { pass->overlay(ctx); }, [&] { return "overlay pass " + std::to_string(pass->id); });
    ctx.EndPass();
  }

  backend_->EndFrame();
  backend_->SweepTextures();
  backend_->recording = nullptr;
  list.EndRecording();
  // Until this swap, lastFrame_ still holds the previous complete frame, so code running during
  // drawing never reads a half-filled list from it.
  std::swap(lastFrame_, recording_);
  // Passes removed while drawing are destroyed here, once none of their callbacks can be running.
  std::erase_if(passes_, [](const std::unique_ptr<Pass>& p) { return p->removed; });
  drawing_ = false;
}

bool Renderer::ReadPixelsInto(std::vector<uint8_t>& rgba, std::string* error) {
  if (frame_ == 0) {
    if (error) *error = "no frame has been drawn yet";
    return false;
  }
  return backend_->Read(rgba, error);
}

std::shared_ptr<Texture2D> Renderer::ReadPixels(std::string* error) {
  std::vector<uint8_t> rgba;
  if (!ReadPixelsInto(rgba, error)) return nullptr;
  auto texture = std::make_shared<Texture2D>(backend_->width(), backend_->height());
  texture->name = "Screenshot";
  texture->SetPixels32(rgba);
  return texture;
}

bool Renderer::Screenshot(const std::string& path, std::string* error) {
  // Collects the reason from whichever step fails, so it can be logged even when the caller passes
  // no error string; a failed read skips the save.
  std::string why;
  auto pixels = ReadPixels(&why);
  bool ok = pixels && pixels->SaveToPNG(path, &why);
  if (!ok) {
    Log::Error("Screenshot: " + why);
    if (error) *error = why;
  }
  return ok;
}

}  // namespace engine
