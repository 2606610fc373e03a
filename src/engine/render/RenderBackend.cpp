/*
 * Carries out clear, fill, clip, geometry and copy requests through an SDL renderer, either at
 * once or later. Each request is packed into a Command: with a window Execute runs it immediately,
 * offscreen it joins commands_ and waits until Read calls Replay. Prepare must have made a
 * renderer first, because the drawing calls return early while renderer_ is null, and BeginFrame
 * then binds the target or empties the recorded lists. Geometry commands hold offsets into the
 * shared vertices_ and indices_, so these must outlast the commands. Texture pixels reach SDL
 * through Upload, which caches an SDL texture for each Texture2D it meets.
 */
#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Clamping comes before the cast so that the value cannot wrap: 1.7 ends at 255, and 0.5 gives
// 127.5, which lround takes to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

SDL_BlendMode ToSdl(BlendMode b) {
  switch (b) {
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
  }
  // A value that matches no case is drawn with ordinary alpha blending.
  return SDL_BLENDMODE_BLEND;
}
}  // namespace

// Room for a busy frame's deferred drawing, so the frames of a scene
// filling up (the first popups of a song) do not grow it as they play.
RenderBackend::RenderBackend() {
  constexpr size_t kCommandRoom = 512, kVertexRoom = 8192;
  commands_.reserve(kCommandRoom);
  scratch.reserve(kVertexRoom);
  vertices_.reserve(kVertexRoom);
  // A quad takes six indices for its four vertices, hence 3 / 2: 8192 vertices make 2048 quads and
  // 12288 indices.
  indices_.reserve(kVertexRoom * 3 / 2);
}

RenderBackend::~RenderBackend() { Destroy(); }

// SDL textures belong to their renderer and the software renderer draws into surface_, so the
// order is textures, renderer, surface. Each pointer is set to null, which makes a second call
// harmless and lets Prepare start over from here. The window is merely forgotten, not destroyed.
void RenderBackend::Destroy() {
  for (auto& [key, upload] : uploads_)
    if (upload.texture) SDL_DestroyTexture(upload.texture);
  uploads_.clear();
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  window_ = nullptr;
  commands_.clear();
  replayed_ = true;
}

// When renderer, window and size all match it returns at once, so calling it again with the same
// arguments costs almost nothing.
bool RenderBackend::Prepare(SDL_Window* window, int width, int height) {
  if (renderer_ && window == window_ && width == width_ && height == height_) return true;
  // Offscreen both window pointers are null and would compare equal, so a real window is required
  // here. The offscreen surface has a fixed size and has to be rebuilt together with its renderer.
  bool sameWindowRenderer = renderer_ && window && window == window_;
  width_ = width;
  height_ = height;
  if (width <= 0 || height <= 0) {
    Destroy();
    error_ = "screen size is empty";
    return false;
  }
  if (sameWindowRenderer) {
    // Only the size changed: keep the renderer and its uploads, remake the target.
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    return true;
  }
  Destroy();
  if (window) {
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    // Without an accelerated renderer SDL's software one is tried. It needs target support too,
    // because frames go to target_ first.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
      error_ = std::string("no renderer for the window: ") + SDL_GetError();
      return false;
    }
    window_ = window;
    // Frames are drawn into a texture so they can be read back after presenting.
    target_ = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  } else {
    // The software renderer draws straight into this surface, so target_ stays null offscreen.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    if (!surface_) {
      error_ = std::string("no offscreen surface: ") + SDL_GetError();
      return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      error_ = std::string("no software renderer: ") + SDL_GetError();
      SDL_FreeSurface(surface_);
      surface_ = nullptr;
      return false;
    }
  }
  error_.clear();
  return true;
}

// Offscreen the three lists are emptied together, since the commands point into the other two.
// Setting replayed_ to false is what lets the next Read rasterise the new frame.
void RenderBackend::BeginFrame() {
  if (!renderer_) return;
  if (deferred()) {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    replayed_ = false;
    return;
  }
  if (target_) SDL_SetRenderTarget(renderer_, target_);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void RenderBackend::EndFrame() {
  if (!renderer_ || deferred()) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (target_) {
    // With the target unbound, drawing goes to the window again. The copy has no rectangles, so
    // the frame is stretched if the window's size differs from the target's.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
}

void RenderBackend::Clear(Color c) {
  if (!renderer_) return;
  Command cmd{Command::Clear, c, {}, nullptr};
  deferred() ? commands_.push_back(std::move(cmd)) : Execute(cmd);
}

void RenderBackend::FillRect(const Rect& r, Color c) {
  if (!renderer_) return;
  Command cmd{Command::Fill, c, r, nullptr};
  deferred() ? commands_.push_back(std::move(cmd)) : Execute(cmd);
}

void RenderBackend::SetClip(const Rect* r) {
  if (!renderer_) return;
  // The rectangle is copied into the command because a deferred one runs long after the caller's
  // rectangle may be gone, as with the local that RenderContext::ApplyClip passes.
  Command cmd{r ? Command::Clip : Command::Unclip, {}, r ? *r : Rect{}, nullptr};
  deferred() ? commands_.push_back(std::move(cmd)) : Execute(cmd);
}

// Commands store offsets rather than pointers, because the arrays may reallocate as the frame
// grows. The indices stay relative to the command's own first vertex: a quad stored from vertex 4
// on still uses 0, 1, 2, 0, 2, 3, since Execute hands SDL a pointer to that vertex.
void RenderBackend::Geometry(const std::shared_ptr<Texture2D>& texture, const SDL_Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount, BlendMode blend) {
  if (!renderer_ || vertexCount <= 0) return;
  Command cmd{Command::Geometry, {}, {}, texture};
  cmd.blend = blend;
  cmd.firstVertex = vertices_.size();
  cmd.vertexCount = size_t(vertexCount);
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  cmd.firstIndex = indices_.size();
  // A count of 0 marks geometry without indices; Execute turns it back into a null pointer, and
  // SDL then takes every three vertices as a triangle.
  cmd.indexCount = indices ? size_t(indexCount) : 0;
  if (indices) indices_.insert(indices_.end(), indices, indices + indexCount);
  if (deferred()) {
    commands_.push_back(std::move(cmd));
  } else {
    Execute(cmd);
    vertices_.clear();
    indices_.clear();
  }
}

// A null texture is turned away here because Execute passes it to Upload, which dereferences it.
// The command shares ownership, so a recorded texture lives at least until the command list is
// cleared.
void RenderBackend::Copy(const std::shared_ptr<Texture2D>& texture, const SDL_Rect& src, const SDL_FRect& dst, int flip,
                         SDL_Color tint, BlendMode blend) {
  if (!renderer_ || !texture) return;
  Command cmd{Command::Copy, {}, {}, texture};
  cmd.src = src;
  cmd.dst = dst;
  cmd.flip = flip;
  cmd.tint = tint;
  cmd.blend = blend;
  deferred() ? commands_.push_back(std::move(cmd)) : Execute(cmd);
}

void RenderBackend::Execute(const Command& c) {
  switch (c.kind) {
    case Command::Clear:
      SDL_SetRenderDrawColor(renderer_, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a));
      SDL_RenderClear(renderer_);
      break;
    case Command::Fill: {
      // Without blending the fill replaces the pixels, alpha included.
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a));
      SDL_FRect f{c.rect.x, c.rect.y, c.rect.width, c.rect.height};
      SDL_RenderFillRectF(renderer_, &f);
      break;
    }
    case Command::Clip: {
      // The edges are rounded, not the size, so clips that share an edge meet on the same pixel.
      // With x 10.4 and width 5.3 the edges are 10 and 16, a width of 6, where rounding the width
      // alone would give 5.
      int x0 = int(std::lround(c.rect.x)), y0 = int(std::lround(c.rect.y));
      int x1 = int(std::lround(c.rect.xMax())), y1 = int(std::lround(c.rect.yMax()));
      SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
      SDL_RenderSetClipRect(renderer_, &rect);
      break;
    }
    case Command::Unclip:
      SDL_RenderSetClipRect(renderer_, nullptr);
      break;
    case Command::Geometry: {
      SDL_Texture* t = nullptr;
      if (c.texture) {
        t = Upload(c.texture);
        // A failed upload drops this one command; Replay goes on with the next.
        if (!t) return;
        SDL_SetTextureBlendMode(t, ToSdl(c.blend));
      } else {
        // Untextured triangles blend by the renderer's draw mode, textured ones by the mode of
        // their texture.
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(c.blend));
      }
      SDL_RenderGeometry(renderer_, t, vertices_.data() + c.firstVertex, int(c.vertexCount),
                         c.indexCount ? indices_.data() + c.firstIndex : nullptr, int(c.indexCount));
      break;
    }
    case Command::Copy: {
      SDL_Texture* t = Upload(c.texture);
      if (!t) return;
      SDL_SetTextureBlendMode(t, ToSdl(c.blend));
      SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
      SDL_SetTextureAlphaMod(t, c.tint.a);
      SDL_RenderCopyExF(renderer_, t, &c.src, &c.dst, 0, nullptr, SDL_RendererFlip(c.flip));
      // The tint was set on the cached texture, not on this one draw, so it is put back to neutral
      // and does not stay on the shared upload.
      SDL_SetTextureColorMod(t, 255, 255, 255);
      SDL_SetTextureAlphaMod(t, 255);
      break;
    }
  }
}

// Rasterises a recorded frame at most once, so repeated reads get the same pixels until BeginFrame
// records again. With a window replayed_ stays true and this does nothing.
void RenderBackend::Replay() {
  if (replayed_ || !renderer_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const Command& c : commands_) Execute(c);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // SDL may queue draw calls; the flush makes it carry them out now.
  SDL_RenderFlush(renderer_);
  replayed_ = true;
}

// The map is keyed by address, and the weak owner tells whether an entry still means the same
// object. Returns null for a texture without size or when SDL cannot make one.
SDL_Texture* RenderBackend::Upload(const std::shared_ptr<Texture2D>& texture) {
  const Texture2D* key = texture.get();
  int w = texture->width(), h = texture->height();
  if (w <= 0 || h <= 0) return nullptr;
  auto it = uploads_.find(key);
  if (it != uploads_.end() && it->second.owner.lock() != texture) {
    // The address was reused by a new texture.
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    uploads_.erase(it);
    it = uploads_.end();
  }
  if (it == uploads_.end()) it = uploads_.emplace(key, UploadEntry{texture, nullptr, 0, 0, 0, -1}).first;
  UploadEntry& u = it->second;
  if (u.texture && (u.width != w || u.height != h)) {
    SDL_DestroyTexture(u.texture);
    u.texture = nullptr;
  }
  if (!u.texture) {
    u.texture = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!u.texture) return nullptr;
    u.width = w;
    u.height = h;
    u.version = 0;
    // Neither filter value is -1, so the scale mode is set again on a new SDL texture.
    u.filter = -1;
  }
  // Pixels are converted and sent when the version has moved, so an unchanged texture costs little
  // more than the lookup.
  if (u.version != texture->version()) {
    converted_.resize(size_t(w) * h * 4);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, texture->pixels().data(), w * 4, kFormat, converted_.data(), w * 4);
    SDL_UpdateTexture(u.texture, nullptr, converted_.data(), w * 4);
    u.version = texture->version();
  }
  int filter = texture->filterMode == FilterMode::Point ? 0 : 1;
  if (u.filter != filter) {
    SDL_SetTextureScaleMode(u.texture, filter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    u.filter = filter;
  }
  return u.texture;
}

bool RenderBackend::Read(std::vector<uint8_t>& rgba, std::string* error) {
  if (!renderer_) {
    if (error) *error = error_.empty() ? "no renderer" : error_;
    return false;
  }
  Replay();
  // EndFrame leaves the window bound, so the target is bound again before its pixels are read.
  if (target_) SDL_SetRenderTarget(renderer_, target_);
  rgba.assign(size_t(width_) * height_ * 4, 0);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width_ * 4) != 0) {
    if (error) *error = std::string("reading the frame failed: ") + SDL_GetError();
    return false;
  }
  return true;
}

// An upload whose Texture2D has died would otherwise stay until its address is reused or Destroy
// runs.
void RenderBackend::SweepTextures() {
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (it->second.owner.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = uploads_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
