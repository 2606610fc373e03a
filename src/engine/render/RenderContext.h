#pragma once
// RenderContext: the drawing API handed to Renderable::Draw and to the draw
// passes other modules add to the Renderer (UI canvases, effects, video).
//
// All positions are screen points: pixels, origin at the BOTTOM-LEFT of the
// screen, y up. Texture coordinates are 0..1 with (0,0) at the texture's
// top-left pixel. Quads are given as bottom-left, top-left, top-right,
// bottom-right corners (the order of RectTransform::GetWorldCorners), so a
// rotated or scaled UI rect draws as it is laid out.
//
// Every draw call takes a DrawInfo that names what is drawn; each call adds
// one record to the frame's draw list (Renderer::lastFrame()), even when it
// is clipped away or off screen (unless info.record is false). Calls with a
// zero-alpha colour (or tint) draw nothing and record nothing.
//
// Typical UI use (one overlay pass per canvas, order = canvas sort order):
//   renderer.AddOverlayPass(canvasOrder, [ref](RenderContext& ctx) {
//     ctx.PushClipRect(maskRect);                     // a mask
//     ctx.DrawSprite(sprite, quad, colour, options, {DrawKind::Image, name});
//     ctx.DrawText(text, settings, quad, {DrawKind::Text, name});
//     ctx.PopClipRect();
//   });
//
// Clipping: PushClipRect narrows drawing to a screen rectangle (intersected
// with the current clip); PopClipRect restores the previous one. Passes
// start unclipped (inside a camera pass: the camera's viewport) and any
// clip left pushed is dropped when the pass ends.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Camera;
class Sprite;
class Texture2D;
class RenderBackend;

// Names a draw call in the draw list.
struct DrawInfo {
  DrawKind kind = DrawKind::Image;
  std::string_view name;  // object name (copied into the record)
  HandleId source{};
  int sortingLayerID = 0;
  int sortingOrder = 0;
  // False: draw without adding a record (for a drawable made of several
  // calls that records itself once with Record()).
  bool record = true;
};

// How DrawSprite fills its quad (the options of a UI image).
enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Fill origins, by method:
//   Horizontal: 0 left, 1 right.       Vertical: 0 bottom, 1 top.
//   Radial90:   0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the corner the sweep turns about).
//   Radial180:  0 bottom, 1 left, 2 top, 3 right (the edge whose middle the sweep turns about).
//   Radial360:  0 bottom, 1 right, 2 top, 3 left (where the sweep starts, turning about the centre).
struct ImageOptions {
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1;      // 0..1 of the quad shown (Filled)
  bool fillClockwise = true; // radial sweeps
  bool preserveAspect = false;  // Simple and Filled: fit the sprite's aspect, centred in the quad
  bool fillCenter = true;    // Sliced: draw the middle cell
  // Sliced: screen pixels per sprite border pixel (the UI passes its scale).
  float borderScale = 1;
};

class RenderContext {
 public:
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  Vec2 screenSize() const;
  // The camera being drawn (Renderable::Draw and camera passes), else nullptr.
  const Camera* camera() const { return camera_; }
  // World point to screen point through camera(); identity on x, y without one.
  Vec2 WorldToScreen(Vec3 world) const;
  uint64_t frame() const;

  // Triangles; indices in threes (empty: every three vertices). A null
  // texture draws the vertex colours alone. `tint` multiplies every vertex.
  void DrawTriangles(const std::shared_ptr<Texture2D>& texture, std::span<const Vertex2D> vertices,
                     std::span<const int> indices, const DrawInfo& info, Color tint = Color::White(),
                     BlendMode blend = BlendMode::Alpha);
  // A textured quad showing `uv` (x, y = top-left in uv space) of the
  // texture; a null texture fills it with `color`.
  void DrawQuad(const std::shared_ptr<Texture2D>& texture, const Quad& quad, const Rect& uv, Color color,
                const DrawInfo& info, BlendMode blend = BlendMode::Alpha);
  // A solid rectangle (kind taken from info; use DrawKind::Rect for plain fills).
  void DrawRect(const Rect& rect, Color color, const DrawInfo& info, BlendMode blend = BlendMode::Alpha);
  // A sprite in a quad as a UI image (simple, 9-sliced or filled). A null
  // sprite fills the quad with `color` (an image without a sprite is white).
  void DrawSprite(const Sprite* sprite, const Quad& quad, Color color, const ImageOptions& options,
                  const DrawInfo& info, BlendMode blend = BlendMode::Alpha);
  // Lays out `text` in the quad's size (screen pixels) and draws it. The
  // quad's bottom-left..top-right frame orients the text (rotation works).
  // Colours: tag colours or settings.color, times `tint`. Returns the layout.
  TextLayout DrawText(std::string_view text, const TextSettings& settings, const Quad& box, const DrawInfo& info,
                      Color tint = Color::White());
  // Draws a layout made by LayoutText for a box of the quad's size.
  void DrawTextLayout(const TextLayout& layout, const Quad& box, const DrawInfo& info, Color tint = Color::White(),
                      Color recordColor = Color::White());

  // Adds a draw-list record without drawing (see DrawInfo::record).
  // A text record's runs are coloured by `runTint` times their own colour.
  void Record(const DrawInfo& info, const Rect& screenRect, Color color, std::string_view textureName = {},
              const TextLayout* text = nullptr, Color runTint = Color::White());
  // The same for a drawn quad, kept with its corners (DrawRecord::quad).
  void Record(const DrawInfo& info, const Quad& drawn, Color color, std::string_view textureName = {},
              const TextLayout* text = nullptr, Color runTint = Color::White());

  void PushClipRect(const Rect& screenRect);
  void PopClipRect();
  // The current clip in screen points (the whole target when unclipped).
  Rect clipRect() const;

 private:
  friend class Renderer;
  explicit RenderContext(RenderBackend& backend);
  void BeginPass(const Camera* camera, const Rect& baseClip);
  void EndPass();
  void ApplyClip();
  // Sends screen-point triangles to the backend (no record).
  void Submit(const std::shared_ptr<Texture2D>& texture, std::span<const Vertex2D> vertices,
              std::span<const int> indices, Color tint, BlendMode blend);
  // Draws an unturned textured quad as a rectangle copy; false when the quad
  // needs triangles (turned, or showing part of a texel).
  bool TryCopy(const std::shared_ptr<Texture2D>& texture, const Quad& quad, const Rect& uv, Color color, BlendMode blend);
  void SubmitPolygonFan(const std::shared_ptr<Texture2D>& texture, const Quad& quad, const Rect& uv,
                        std::span<const Vec2> unitPoints, Color color, BlendMode blend);
  // Whether a layout's glyphs, placed on `box`, may reach the current clip:
  // false only when a bound round every glyph's ink lies wholly outside it.
  bool GlyphsMayTouchClip(const TextLayout& layout, const Quad& box) const;

  RenderBackend& backend_;
  const Camera* camera_ = nullptr;
  std::string cameraName_;
  // World to screen for the current camera: screen = m * (world - origin) + offset
  // (m02_, m12_: a tilted camera's z terms, 0 for an untilted one).
  float m00_ = 1, m01_ = 0, m10_ = 0, m11_ = 1;
  float m02_ = 0, m12_ = 0;
  Vec2 origin_, offset_;
  std::vector<Rect> clipStack_;
  // DrawTextLayout's glyph quads; the renderer keeps one context for every
  // frame, so these keep their storage.
  std::vector<Vertex2D> glyphVertices_;
  std::vector<int> glyphIndices_;
  Rect baseClip_;
  bool clipEmpty_ = false;
  // Set by the renderer while it draws a renderable again (into another
  // clip): the draw calls add no record.
  bool recordsMuted_ = false;
};

}  // namespace engine
