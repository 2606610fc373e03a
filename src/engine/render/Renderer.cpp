#include "engine/render/Renderer.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/TextEngine.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
bool TouchesInclusive(const Rect& a, const Rect& b) {
  return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

template <class F>
void Guarded(const std::string& what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("Renderer: " + what + ": " + e.what());
  } catch (...) {
    Log::Error("Renderer: " + what + ": unknown exception");
  }
}
}  // namespace

Renderer::Renderer(World& world) : world_(world), backend_(std::make_unique<RenderBackend>()) {
  hookId_ = world.AddStageHook(FrameStage::Draw, [this] {
    if (drawEnabled) RenderFrame();
  });
}

Renderer::~Renderer() { world_.RemoveStageHook(hookId_); }

Renderer& Renderer::Get() { return World::Current()->Service<Renderer>(); }

Renderer* Renderer::Find() {
  World* w = World::Current();
  return w ? w->FindService<Renderer>() : nullptr;
}

void Renderer::Register(Renderable* renderable) { renderables_.push_back(Ref<Renderable>(renderable)); }

void Renderer::Register(Camera* camera) { cameras_.push_back(Ref<Camera>(camera)); }

int Renderer::AddOverlayPass(int order, OverlayPass draw) {
  int id = nextPassId_++;
  passes_.push_back(Pass{id, order, false, std::move(draw), {}, false});
  return id;
}

int Renderer::AddCameraPass(int order, CameraPass draw) {
  int id = nextPassId_++;
  passes_.push_back(Pass{id, order, true, {}, std::move(draw), false});
  return id;
}

void Renderer::RemovePass(int id) {
  for (auto& p : passes_)
    if (p.id == id) p.removed = true;
  if (!drawing_) std::erase_if(passes_, [](const Pass& p) { return p.removed; });
}

Vec2 Renderer::targetSize() const { return {float(backend_->width()), float(backend_->height())}; }

bool Renderer::hasWindow() const { return backend_->hasWindow(); }

void Renderer::CompactRegistrations() {
  std::erase_if(renderables_, [](const Ref<Renderable>& r) { return !r; });
  std::erase_if(cameras_, [](const Ref<Camera>& c) { return !c; });
}

std::vector<Camera*> Renderer::ActiveCameras() const {
  std::vector<Camera*> out;
  for (const auto& ref : cameras_)
    if (Camera* c = ref.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Renderer::MainCamera() const {
  Camera* first = nullptr;
  for (const auto& ref : cameras_) {
    Camera* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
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
    backend_->FillRect({pixels.x, float(backend_->height()) - pixels.yMax(), pixels.width, pixels.height}, bg);
  }

  struct Item {
    int layerValue;
    int order;
    const Renderable* renderable;
  };
  std::vector<Item> items;
  items.reserve(renderables_.size());
  Rect view = camera.viewBounds();
  SortingLayers& layers = SortingLayers::Get();
  for (const auto& ref : renderables_) {
    const Renderable* r = ref.get();
    if (!r || !r->isActiveAndEnabled() || !r->HasContent()) continue;
    if (r->gameObject() && !camera.SeesLayer(r->gameObject()->layer())) continue;
    if (!TouchesInclusive(r->bounds(), view)) continue;
    items.push_back({layers.ValueOf(r->sortingLayerID()), r->sortingOrder, r});
  }
  // Stable: equal layer and order keep creation order.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.layerValue != b.layerValue ? a.layerValue < b.layerValue : a.order < b.order;
  });
  for (const Item& item : items) {
    item.renderable->MarkDrawn(frame_);
    Guarded(std::string(item.renderable->TypeName()) + ".Draw", [&] { item.renderable->Draw(ctx); });
  }

  std::vector<std::pair<int, int>> order;  // (order, id)
  for (const auto& p : passes_)
    if (p.camera && !p.removed) order.push_back({p.order, p.id});
  std::stable_sort(order.begin(), order.end());
  for (auto [passOrder, id] : order) {
    auto it = std::find_if(passes_.begin(), passes_.end(), [&](const Pass& p) { return p.id == id; });
    if (it == passes_.end() || it->removed) continue;
    CameraPass draw = it->perCamera;
    ctx.BeginPass(&camera, pixels);
    Guarded("camera pass " + std::to_string(id), [&] { draw(ctx, camera); });
  }
  ctx.EndPass();
}

void Renderer::RenderFrame() {
  if (drawing_) return;
  drawing_ = true;
  ++frame_;
  DrawList list;
  list.frame = frame_;

  Platform& platform = Platform::Get();
  Backend* host = platform.backend();
  SDL_Window* window = host ? host->window() : nullptr;
  Vec2 size = platform.screenSize();
  if (!backend_->Prepare(window, int(size.x), int(size.y))) {
    // Once per distinct failure: frames keep running and recording without pixels.
    if (backend_->error() != loggedError_) Log::Error("Renderer: " + backend_->error());
    loggedError_ = backend_->error();
  } else {
    loggedError_.clear();
  }

  backend_->recording = &list;
  backend_->frame = frame_;
  backend_->text = &world_.Service<TextEngine>();
  backend_->layers = &world_.Service<SortingLayers>();
  backend_->BeginFrame();
  backend_->Clear(Color::Black());

  RenderContext ctx(*backend_);
  CompactRegistrations();
  for (Camera* camera : ActiveCameras()) DrawCamera(ctx, *camera);

  std::vector<std::pair<int, int>> order;
  for (const auto& p : passes_)
    if (!p.camera && !p.removed) order.push_back({p.order, p.id});
  std::stable_sort(order.begin(), order.end());
  Rect whole{0, 0, float(backend_->width()), float(backend_->height())};
  for (auto [passOrder, id] : order) {
    auto it = std::find_if(passes_.begin(), passes_.end(), [&](const Pass& p) { return p.id == id; });
    if (it == passes_.end() || it->removed) continue;
    OverlayPass draw = it->overlay;
    ctx.BeginPass(nullptr, whole);
    Guarded("overlay pass " + std::to_string(id), [&] { draw(ctx); });
    ctx.EndPass();
  }

  backend_->EndFrame();
  backend_->SweepTextures();
  backend_->recording = nullptr;
  lastFrame_ = std::move(list);
  std::erase_if(passes_, [](const Pass& p) { return p.removed; });
  drawing_ = false;
}

std::shared_ptr<Texture2D> Renderer::ReadPixels(std::string* error) {
  if (frame_ == 0) {
    if (error) *error = "no frame has been drawn yet";
    return nullptr;
  }
  std::vector<uint8_t> rgba;
  if (!backend_->Read(rgba, error)) return nullptr;
  auto texture = std::make_shared<Texture2D>(backend_->width(), backend_->height());
  texture->name = "Screenshot";
  texture->SetPixels32(rgba);
  return texture;
}

bool Renderer::Screenshot(const std::string& path, std::string* error) {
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
