#pragma once
// Renderer: the per-world drawing service. Made on first use (any camera or
// renderable makes it); it adds a FrameStage::Draw hook (order 0) that
// draws one frame:
//   1. clear the whole target to black;
//   2. for each enabled camera in draw order (Camera.h): clear its viewport,
//      draw the renderables it sees sorted by sorting layer, order and
//      creation (a tilted camera: far first before creation), each within
//      its sprite mask (SpriteMask.h), then the camera passes (by order);
//   3. the overlay passes, by order (UI canvases), unclipped, no camera;
//   4. present to the window, if any.
// Passes of equal order run in the order they were added.
//
// Target: when the platform backend has an SDL window, an accelerated SDL
// renderer with vsync (software if that fails) drawing into a screen-sized
// target texture that is copied to the window; otherwise an offscreen
// software renderer on a surface of the screen size, so headless frames
// really render: offscreen, a frame's drawing is kept and rasterised when
// its pixels are first read (ReadPixels, Screenshot), which keeps headless
// frames cheap (see RenderBackend.h). The target follows
// Platform::screenSize(). When SDL cannot make any renderer, frames still
// run and record the draw list, and ReadPixels / Screenshot fail with an
// error.
//
// The renderer draws only once it exists: cameras and renderables make it,
// and an app or test fixture that wants frames without them calls
// Renderer::Get() when it sets the world up.
//
// Every frame's draw calls are recorded (lastFrame()).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Renderable;
class SpriteMask;
class RenderContext;
class RenderBackend;
class Texture2D;

class Renderer final : public WorldService {
 public:
  explicit Renderer(World& world);
  ~Renderer() override;
  // The current world's renderer (made if needed) / or nullptr if none yet.
  static Renderer& Get();
  static Renderer* Find();

  using OverlayPass = std::function<void(RenderContext&)>;
  using CameraPass = std::function<void(RenderContext&, const Camera&)>;
  // Runs `draw` after all cameras each frame, in screen points with no
  // camera (ctx.camera() is nullptr). Returns an id for RemovePass.
  int AddOverlayPass(int order, OverlayPass draw);
  // Runs `draw` for every camera after that camera's renderables, clipped to
  // its viewport, with ctx.camera() set.
  int AddCameraPass(int order, CameraPass draw);
  // Safe to call from inside a pass; the pass stops from the next one on.
  void RemovePass(int id);

  // Draws a frame now (the Draw hook calls this once per frame).
  void RenderFrame();
  // When false the Draw hook skips drawing (lastFrame() keeps the previous frame).
  bool drawEnabled = true;

  const DrawList& lastFrame() const { return lastFrame_; }
  uint64_t frameCount() const { return frame_; }
  // The target's size in pixels (0 x 0 before the first frame).
  Vec2 targetSize() const;
  bool hasWindow() const;

  // The last drawn frame's pixels (RGBA, row 0 at the top); nullptr before
  // the first frame or without a renderer, with the reason in `error`.
  std::shared_ptr<Texture2D> ReadPixels(std::string* error = nullptr);
  // The same pixels into `rgba` (resized to width * height * 4), so a caller
  // that reads every frame reuses one buffer; false with the reason in `error`.
  bool ReadPixelsInto(std::vector<uint8_t>& rgba, std::string* error = nullptr);
  // Writes the last drawn frame as a PNG file.
  bool Screenshot(const std::string& path, std::string* error = nullptr);

  // --- registration (Camera and Renderable constructors call these) ---------
  void Register(Renderable* renderable);
  void Register(Camera* camera);
  void Register(SpriteMask* mask);
  // Enabled cameras in draw order (depth, then creation).
  std::vector<Camera*> ActiveCameras() const;
  // The camera Camera::main() names.
  Camera* MainCamera() const;

 private:
  struct Pass {
    int id;
    int order;
    bool camera;
    OverlayPass overlay;
    CameraPass perCamera;
    bool removed = false;
  };
  struct DrawItem {
    int layerValue;
    int order;
    float depth;      // along a tilted camera's view; 0 for an untilted one
    size_t creation;  // place among the renderables drawn, which are in creation order
    const Renderable* renderable;
  };
  void DrawCamera(RenderContext& ctx, Camera& camera);
  // Draws one renderable within its scene's mask, as its mask interaction says.
  void DrawMasked(RenderContext& ctx, const Camera& camera, const Renderable& renderable);
  const SpriteMask* ActiveMaskOf(const Renderable& renderable) const;
  void CompactRegistrations();
  void CollectActiveCameras(std::vector<Camera*>& out) const;
  // The live passes of one kind by order (ties in the order added).
  void SortedPasses(bool camera, std::vector<Pass*>& out) const;

  World& world_;
  Subscription hookId_;
  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<RenderContext> context_;
  // Each pass on the heap, so one added or removed while passes run leaves
  // the running one in place.
  std::vector<std::unique_ptr<Pass>> passes_;
  int nextPassId_ = 1;
  std::vector<Ref<Renderable>> renderables_;  // creation order
  std::vector<Ref<Camera>> cameras_;          // creation order
  std::vector<Ref<SpriteMask>> masks_;        // creation order
  DrawList lastFrame_;
  DrawList recording_;  // the frame being drawn; swapped with lastFrame_ when done
  // Per-frame working lists, kept so a steady frame allocates nothing.
  std::vector<Camera*> frameCameras_;
  std::vector<DrawItem> drawItems_;
  std::vector<Pass*> passOrder_;
  uint64_t frame_ = 0;
  bool drawing_ = false;
  std::string loggedError_;
};

// The game's name for taking a screenshot of the last frame.
class ScreenCapture {
 public:
  static bool CaptureScreenshot(const std::string& path) { return Renderer::Get().Screenshot(path); }
};

}  // namespace engine
