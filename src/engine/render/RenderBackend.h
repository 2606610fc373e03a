#pragma once
// RenderBackend: the SDL side of the Renderer (internal to this module):
// the render target, texture uploads and the primitive draw calls, in SDL
// pixel space (origin top-left). RenderContext converts screen points to it.
//
// Offscreen, drawing is deferred: a frame's calls are kept as a command
// list and rasterised only when its pixels are read (Read). Headless runs
// mostly look at the draw list, and SDL's software rasteriser costs far more
// than building the frame, so frames nobody looks at cost no pixels. The
// pixels read are the last frame's calls replayed with the textures as they
// are at the read. With a window, calls draw at once.
//
// Pixel formats are ARGB8888 throughout (SDL's software blitters are fastest
// there); Texture2D's RGBA bytes are converted on upload.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Math.h"
#include "engine/core/RecycledBlocks.h"
#include "engine/render/RenderTypes.h"


namespace engine {

class Texture2D;
class DrawList;
class TextEngine;
class SortingLayers;

class RenderBackend {
 public:
  RenderBackend();
  ~RenderBackend();
  RenderBackend(const RenderBackend&) = delete;
  RenderBackend& operator=(const RenderBackend&) = delete;

  // Makes (or remakes, when the window or size changed) the target. Returns
  // false when SDL made no renderer; `error` says why.
  bool Prepare(SDL_Window* window, int width, int height);
  bool ready() const { return renderer_ != nullptr; }
  bool hasWindow() const { return window_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& error() const { return error_; }

  void BeginFrame();  // binds the target
  void EndFrame();    // copies to the window and presents (window only)

  // Drawing in SDL pixel space; all no-ops when not ready.
  void Clear(Color c);
  void FillRect(const Rect& sdlRect, Color c);
  void SetClip(const Rect* sdlRect);  // nullptr: unclipped
  void Geometry(const std::shared_ptr<Texture2D>& texture, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount, BlendMode blend);

  // An axis-aligned textured rectangle (`flip`: SDL_RendererFlip bits),
  // tinted; SDL copies it much faster than it fills triangles.
  void Copy(const std::shared_ptr<Texture2D>& texture, const SDL_Rect& src, const SDL_FRect& dst, int flip,
            SDL_Color tint, BlendMode blend);
  // The target's pixels, RGBA top row first.
  bool Read(std::vector<uint8_t>& rgba, std::string* error);
  // Drops uploads of textures that are gone.
  void SweepTextures();

  // Recording state of the frame being drawn (set by the Renderer).
  DrawList* recording = nullptr;
  TextEngine* text = nullptr;
  SortingLayers* layers = nullptr;
  uint64_t frame = 0;
  // Reused vertex buffer for RenderContext's conversions.
  std::vector<SDL_Vertex> scratch;

 private:
  struct UploadEntry {
    std::weak_ptr<Texture2D> owner;
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    int width = 0, height = 0;
    int filter = -1;
  };
  struct Command {
    enum Kind { Clear, Fill, Clip, Unclip, Geometry, Copy } kind;
    Color color;
    Rect rect;
    std::shared_ptr<Texture2D> texture;
    size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    BlendMode blend = BlendMode::Alpha;
    SDL_Rect src{};
    SDL_FRect dst{};
    int flip = 0;
    SDL_Color tint{};
  };
  SDL_Texture* Upload(const std::shared_ptr<Texture2D>& texture);
  void Destroy();
  bool deferred() const { return window_ == nullptr; }
  void Execute(const Command& c);
  void Replay();

  std::vector<Command> commands_;  // offscreen: the last frame's calls
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool replayed_ = true;
  std::vector<uint8_t> converted_;  // upload conversion buffer

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen target
  SDL_Texture* target_ = nullptr;   // window: the frame is drawn here, then copied
  int width_ = 0, height_ = 0;
  std::string error_;
  // A picture drawn for the first time (a title once the intro is over, a
  // sub-stage's art) takes its entry from the recycled blocks.
  using UploadMap = std::unordered_map<const Texture2D*, UploadEntry, std::hash<const Texture2D*>, std::equal_to<>,
                                       RecycledAllocator<std::pair<const Texture2D* const, UploadEntry>>>;
  UploadMap uploads_;
};

}  // namespace engine
