/*
 * Turns sprites, quads, text and triangles given in screen points (y up) into backend calls, and
 * writes draw records for them on the way. BeginPass sets the camera map and base clip, drawing
 * and clip pushes follow, and EndPass takes the clip and camera name away again. Shapes end up as
 * triangles in Submit, except that an upright rectangle of whole texels goes through TryCopy as a
 * rectangle copy. Recording comes before the clip tests, so a draw hidden by the clip is still
 * listed. Vertices are converted in the backend's shared scratch buffer, and glyph quads are
 * gathered in buffers kept by the context.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextEngine.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

// Rectangles that do not meet give a size of zero rather than a negative one, which ApplyClip
// takes as an empty clip: spans 0 to 10 and 20 to 30 give x 20 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Edges that just meet count as touching. The test weeds out draws that cannot show, so a doubtful
// case costs a draw call and not a missing picture.
bool Touches(const Rect& a, const Rect& b) {
  return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

// Layout space (top-left origin, y down, pixels) onto a box's screen quad.
struct LayoutOnBox {
  // The axes are steps of one layout pixel along the box's top edge and down its left edge, so
  // text follows a turned box. In an upright box At(10, 20) lies 10 right of the top-left corner
  // and 20 below it. An edge of nearly no length falls back to the screen's axes instead of
  // dividing by zero.
  explicit LayoutOnBox(const Quad& box) : origin(box.tl) {
    const float w = box.width(), h = box.height();
    xAxis = w > 1e-6f ? (box.tr - box.tl) / w : Vec2{1, 0};
    yDown = h > 1e-6f ? (box.bl - box.tl) / h : Vec2{0, -1};
  }
  Vec2 At(float x, float y) const { return origin + xAxis * x + yDown * y; }
  Vec2 origin, xAxis, yDown;
};

// Here v runs up from the shape's bottom while uv space runs down from its top, hence 1 - v. For a
// uv rect with y 0.5 and height 0.5, v = 1 gives 0.5, the region's top, and v = 0 gives 1.
Vec2 UvAt(const Rect& uv, float u, float v) { return {uv.x + u * uv.width, uv.y + (1 - v) * uv.height}; }

// Where a ray from `c` (unit square) in direction `angle` (radians) leaves the square.
Vec2 RayExit(Vec2 c, float angle) {
  // Takes the nearest of the sides the ray heads for: from (0.5, 0.5) at angle 0 the right side is
  // 0.5 away, giving (1, 0.5). An axis the ray hardly moves along is left out, as dividing by its
  // step would blow up.
  Vec2 d{std::cos(angle), std::sin(angle)};
  float t = 1e9f;
  if (std::fabs(d.x) > 1e-6f) t = std::min(t, d.x > 0 ? (1 - c.x) / d.x : -c.x / d.x);
  if (std::fabs(d.y) > 1e-6f) t = std::min(t, d.y > 0 ? (1 - c.y) / d.y : -c.y / d.y);
  if (t > 1e8f) t = 0;
  Vec2 p = c + d * t;
  // Rounding may put the point a hair outside the square, where it would sample beyond the
  // sprite's uv rect.
  return {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
}

// The outline of a filled image's shown part in the unit square, as a fan
// around its first point: at most the centre, two edge points and the four
// corners, so it lives on the stack.
struct FanPolygon {
  std::array<Vec2, 8> points;
  size_t count = 0;
  // There is no check for room, so callers must keep within the eight slots; straight fills add
  // four points and radial ones at most seven.
  void Add(Vec2 p) { points[count++] = p; }
  std::span<const Vec2> view() const { return {points.data(), count}; }
};

// The part of the unit square swept by a radial fill.
FanPolygon RadialPolygon(FillMethod method, int origin, float amount, bool clockwise) {
  // Angles are in degrees, counter-clockwise from the right, and dir reverses the turn for
  // clockwise fills. Each method picks a pivot, a start angle and a sweep scaled by amount. The
  // outline is then the pivot, the edge point at the start, the corners passed on the way and the
  // edge point at the end.
  constexpr float kPi = 3.14159265358979f;
  Vec2 center;
  float start, sweep;
  float dir = clockwise ? -1.0f : 1.0f;
  // Brings any origin into the tables' range: 5 becomes 1 and -1 becomes 3.
  origin &= 3;
  if (method == FillMethod::Radial360) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    center = {0.5f, 0.5f};
    start = kStart[origin];
    sweep = 360 * amount;
  } else if (method == FillMethod::Radial180) {
    static constexpr Vec2 kCenter[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
    static constexpr float kInward[4] = {90, 0, -90, 180};
    center = kCenter[origin];
    // kInward points from the pivot straight into the square, and the half turn is centred on it.
    // Clockwise from the bottom, the start is 90 + 90 = 180 (left), and a full sweep passes the
    // top and ends at 0 (right).
    start = kInward[origin] - dir * 90;
    sweep = 180 * amount;
  } else {
    static constexpr Vec2 kCenter[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom-left, top-left, top-right, bottom-right
    static constexpr float kInward[4] = {45, -45, -135, 135};
    center = kCenter[origin];
    // The same with a quarter turn: clockwise from the bottom-left corner it starts at 45 + 45 =
    // 90, straight up, and a full sweep ends at 0, along the bottom edge.
    start = kInward[origin] - dir * 45;
    sweep = 90 * amount;
  }
  FanPolygon polygon;
  polygon.Add(center);
  polygon.Add(RayExit(center, start * kPi / 180));
  struct Corner {
    float along;
    Vec2 p;
  };
  std::array<Corner, 4> corners;
  size_t cornerCount = 0;
  for (Vec2 p : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    Vec2 d = p - center;
    // In a quarter fill the pivot is itself a corner; it is already the fan's first point and has
    // no direction from itself.
    if (d.Length() < 1e-5f) continue;
    float angle = std::atan2(d.y, d.x) * 180 / kPi;
    // How far the sweep has turned when it reaches this corner. For a half-filled clockwise
    // Radial360 from the top (start 90, sweep 180), the top-right corner at 45 degrees gives 45
    // and the bottom-right at -45 gives 135, so both are kept. The bottom-left at -135 gives 225
    // and is left out.
    float along = std::fmod(dir * (angle - start), 360.0f);
    if (along < 0) along += 360;
    // A corner right at either end of the sweep coincides with an edge point that is added anyway,
    // and would make a triangle without area.
    if (along <= 1e-3f || along >= sweep - 1e-3f) continue;
    // Kept in sweep order as they come (at most four).
    size_t at = cornerCount++;
    for (; at > 0 && corners[at - 1].along > along; --at) corners[at] = corners[at - 1];
    corners[at] = {along, p};
  }
  for (size_t i = 0; i < cornerCount; ++i) polygon.Add(corners[i].p);
  polygon.Add(RayExit(center, (start + dir * sweep) * kPi / 180));
  return polygon;
}
// True when some triangle maps the texture's u axis onto the screen's y axis
// (a sprite turned by a quarter, or an atlas region stored turned).
template <class Corner>
bool AnyQuarterTurned(size_t triangleCount, Corner&& corner) {
  // Solves each triangle's two edges for the change of u along screen x and y. With corners (0,
  // 0), (0, 10), (10, 0) and u of 0, 1, 0, dudx is 0 and dudy is 0.1, a quarter turn. An upright
  // picture has dudy 0 and does not match. Triangles without area are passed over because det
  // divides.
  for (size_t t = 0; t < triangleCount; ++t) {
    const Vertex2D& a = corner(t, 0);
    const Vertex2D& b = corner(t, 1);
    const Vertex2D& c = corner(t, 2);
    Vec2 e1 = b.position - a.position, e2 = c.position - a.position;
    float det = e1.x * e2.y - e2.x * e1.y;
    if (std::fabs(det) < 1e-9f) continue;
    float du1 = b.uv.x - a.uv.x, du2 = c.uv.x - a.uv.x;
    float dudx = (du1 * e2.y - du2 * e1.y) / det;
    float dudy = (du2 * e1.x - du1 * e2.x) / det;
    if (std::fabs(dudy) > 1e-9f && std::fabs(dudx) <= 1e-4f * std::fabs(dudy)) return true;
  }
  return false;
}
}  // namespace

Vec2 RenderContext::screenSize() const { return {float(backend_.width()), float(backend_.height())}; }

uint64_t RenderContext::frame() const { return backend_.frame; }

Vec2 RenderContext::WorldToScreen(Vec3 world) const {
  // Without a camera, world x and y are taken as screen points already.
  if (!camera_) return world.xy();
  float dx = world.x - origin_.x, dy = world.y - origin_.y;
  return {offset_.x + m00_ * dx + m01_ * dy + m02_ * world.z, offset_.y + m10_ * dx + m11_ * dy + m12_ * world.z};
}

// The clip stack is emptied here as well, so a push left open in an earlier pass cannot narrow
// this one.
void RenderContext::BeginPass(const Camera* camera, const Rect& baseClip) {
  camera_ = camera;
  cameraName_.clear();
  if (camera) {
    if (camera->gameObject()) cameraName_ = camera->gameObject()->name();
    // The camera's mapping (Camera::WorldToScreenPoint) as one affine map.
    Vec3 o = camera->WorldToScreenPoint({0, 0, 0});
    // The map is sampled one unit along each axis, and the differences from the origin's point
    // become its columns. If the origin lands on x 400 and (1, 0, 0) on x 450, m00_ is 50 and a
    // world x of 2 lands on 500. This holds as long as the camera's mapping has no perspective.
    Vec3 ex = camera->WorldToScreenPoint({1, 0, 0});
    Vec3 ey = camera->WorldToScreenPoint({0, 1, 0});
    Vec3 ez = camera->WorldToScreenPoint({0, 0, 1});
    origin_ = {0, 0};
    offset_ = o.xy();
    m00_ = ex.x - o.x;
    m10_ = ex.y - o.y;
    m01_ = ey.x - o.x;
    m11_ = ey.y - o.y;
    m02_ = ez.x - o.x;
    m12_ = ez.y - o.y;
  }
  clipStack_.clear();
  baseClip_ = baseClip;
  ApplyClip();
}

// The backend's clip is lifted too, so drawing after the pass is not cut by it.
void RenderContext::EndPass() {
  clipStack_.clear();
  camera_ = nullptr;
  cameraName_.clear();
  backend_.SetClip(nullptr);
  clipEmpty_ = false;
}

Rect RenderContext::clipRect() const { return clipStack_.empty() ? baseClip_ : clipStack_.back(); }

// The stack stores rectangles already cut by the ones below, so its top is the whole clip. A
// nested push can narrow the clip but not widen it, and a pop restores the previous one without
// any calculation.
void RenderContext::PushClipRect(const Rect& screenRect) {
  clipStack_.push_back(Intersect(clipRect(), screenRect));
  ApplyClip();
}

void RenderContext::PopClipRect() {
  // A pop without a matching push leaves the base clip in force.
  if (!clipStack_.empty()) clipStack_.pop_back();
  ApplyClip();
}

// SDL counts y down from the top, so the rectangle's upper edge becomes its y: on a target 600
// high, a clip at y 100 with height 200 gets 600 - 300 = 300. clipEmpty_ lets the drawing methods
// give up early.
void RenderContext::ApplyClip() {
  Rect c = clipRect();
  clipEmpty_ = c.width <= 0 || c.height <= 0;
  Rect sdl{c.x, float(backend_.height()) - c.yMax(), c.width, c.height};
  backend_.SetClip(&sdl);
}

// Room for a few lines of glyphs at once, so a text longer than any drawn
// before (a count gaining digits) does not grow the buffers in a played frame.
RenderContext::RenderContext(RenderBackend& backend) : backend_(backend) {
  constexpr size_t kGlyphRoom = 512;
  // DrawTextLayout makes four vertices and six indices for each glyph.
  glyphVertices_.reserve(kGlyphRoom * 4);
  glyphIndices_.reserve(kGlyphRoom * 6);
}

namespace {
// A record is refilled by whatever draws in its place next frame, often a
// longer name or text: its texts keep the list's room (DrawList::kTextRoom).
void AssignWithRoom(std::string& to, std::string_view from) {
  if (to.capacity() < DrawList::kTextRoom) to.reserve(DrawList::kTextRoom);
  to.assign(from);
}

// A record splits its text only where the colour changes: neighbouring runs
// of one colour (a tag giving the base colour) become one. Refilled in
// place, runs beyond the count set aside in `spare` and taken back from it,
// so the record's strings keep their storage.
void CopyRunsByColour(std::span<const TextRun> runs, Color tint, std::vector<DrawTextRun>& out,
                      std::vector<DrawTextRun>& spare) {
  // count is how many runs this text has filled so far; out may still hold more from the record's
  // last use. White "Score ", white "10" and red "!" end as the two runs "Score 10" and "!". A
  // merged run keeps the tagged flag of its first piece.
  size_t count = 0;
  const TextRun* last = nullptr;
  for (const TextRun& run : runs) {
    if (last && last->color == run.color) {
      out[count - 1].text += run.text;
    } else {
      if (count == out.size()) AppendFromSpare(out, spare);
      DrawTextRun& copy = out[count++];
      AssignWithRoom(copy.text, run.text);
      // Runs are compared by their colours before tinting, and the tint goes into the copy alone.
      copy.color = run.color * tint;
      copy.tagged = run.tagged;
    }
    last = &run;
  }
  SetAsideBeyond(out, count, spare);
}
}  // namespace

void RenderContext::Record(const DrawInfo& info, const Rect& screenRect, Color color, std::string_view textureName,
                           const TextLayout* text, Color runTint) {
  Record(info, Quad::FromRect(screenRect), color, textureName, text, runTint);
}

void RenderContext::Record(const DrawInfo& info, const Quad& drawn, Color color, std::string_view textureName,
                           const TextLayout* text, Color runTint) {
  DrawList* list = backend_.recording;
  // With no list to fill, or with records muted, the picture is still drawn but not listed.
  if (!list || recordsMuted_) return;
  // Assigned field by field into a reused record, so its strings keep their storage.
  DrawRecord& r = list->AddRecord();
  r.kind = info.kind;
  AssignWithRoom(r.name, info.name);
  r.source = info.source;
  // This is the upright box around the quad, so for a turned quad it is larger than what is drawn;
  // quad keeps the exact corners.
  r.screenRect = drawn.bounds();
  r.quad = drawn;
  r.color = color;
  r.texture.assign(textureName);
  r.sortingLayerID = info.sortingLayerID;
  if (backend_.layers) {
    r.sortingLayer = backend_.layers->NameOf(info.sortingLayerID);
  } else {
    r.sortingLayer.clear();
  }
  r.sortingOrder = info.sortingOrder;
  r.camera = cameraName_;
  if (text) {
    AssignWithRoom(r.text, text->visibleText);
    CopyRunsByColour(text->runs, runTint, r.runs, list->spareRuns());
  } else {
    r.text.clear();
    // Copying no runs sets the old ones aside in the spare list, so their strings can serve a
    // later text.
    CopyRunsByColour({}, runTint, r.runs, list->spareRuns());
  }
}

// The common end of the triangle paths: drops geometry whose bounding box misses the clip, then
// tints and converts the rest. Indices are not checked here, so they must be in range;
// DrawTriangles checks its caller's, and the other methods build their own. Each call overwrites
// the scratch buffer, which works because Geometry copies the vertices before it returns.
void RenderContext::Submit(const std::shared_ptr<Texture2D>& texture, std::span<const Vertex2D> vertices,
                           std::span<const int> indices, Color tint, BlendMode blend) {
  if (clipEmpty_ || vertices.empty() || !backend_.ready()) return;
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (const auto& v : vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
  }
  if (!Touches(Rect{x0, y0, x1 - x0, y1 - y0}, clipRect())) return;
  float height = float(backend_.height());
  auto convert = [&](const Vertex2D& v) {
    // Geometry takes no tint, so the tint is multiplied into every vertex colour here.
    Color c = v.color * tint;
    return SDL_Vertex{{v.position.x, height - v.position.y}, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}, {v.uv.x, v.uv.y}};
  };
  size_t triangleCount = indices.empty() ? vertices.size() / 3 : indices.size() / 3;
  // Finds corner k of triangle t with or without indices; without them triangle 2 uses vertices 6,
  // 7 and 8.
  auto corner = [&](size_t t, int k) -> const Vertex2D& { return vertices[indices.empty() ? t * 3 + k : indices[t * 3 + k]]; };
  auto& out = backend_.scratch;
  if (texture && AnyQuarterTurned(triangleCount, corner)) {
    // SDL's software renderer draws two triangles that make an axis-aligned
    // rectangle as one rectangle copy, which loses a quarter turn of the
    // texture. Splitting each triangle at its centroid leaves no such pair.
    out.clear();
    // Each triangle becomes three, so a quad of two triangles grows from 6 corners to 18 vertices.
    out.reserve(triangleCount * 9);
    for (size_t t = 0; t < triangleCount; ++t) {
      const Vertex2D& a = corner(t, 0);
      const Vertex2D& b = corner(t, 1);
      const Vertex2D& c = corner(t, 2);
      // Position, uv and colour are averaged alike, so the centre point carries the values
      // interpolation would give there and the picture looks the same as before the split.
      const Vertex2D g{(a.position + b.position + c.position) / 3, (a.uv + b.uv + c.uv) / 3,
                 Color{(a.color.r + b.color.r + c.color.r) / 3, (a.color.g + b.color.g + c.color.g) / 3,
                       (a.color.b + b.color.b + c.color.b) / 3, (a.color.a + b.color.a + c.color.a) / 3}};
      for (const Vertex2D* v : {&a, &b, &g, &b, &c, &g, &c, &a, &g}) out.push_back(convert(*v));
    }
    backend_.Geometry(texture, out.data(), static_cast<int>(out.size()), nullptr, 0, blend);
    return;
  }
  out.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) out[i] = convert(vertices[i]);
  int vertexCount = static_cast<int>(out.size());
  // SDL refuses a count that is not a multiple of three, so leftovers are cut off: 10 vertices
  // become 9. The index count below is cut the same way.
  if (indices.empty()) vertexCount -= vertexCount % 3;
  backend_.Geometry(texture, out.data(), vertexCount, indices.empty() ? nullptr : indices.data(),
                    static_cast<int>(indices.size() - indices.size() % 3), blend);
}

void RenderContext::DrawTriangles(const std::shared_ptr<Texture2D>& texture, std::span<const Vertex2D> vertices,
                                  std::span<const int> indices, const DrawInfo& info, Color tint, BlendMode blend) {
  if (vertices.empty() || tint.a <= 0) return;
  // One bad index rejects the whole draw before it is recorded, since Submit would read past the
  // vertices with it.
  for (int i : indices)
    if (i < 0 || size_t(i) >= vertices.size()) {
      Log::Error("RenderContext: triangle index out of range in '" + std::string(info.name) + "'");
      return;
    }
  if (info.record) {
    // The bounds start at the first vertex; an empty rectangle at the origin would pull the point
    // (0, 0) into every record.
    Rect b{vertices[0].position.x, vertices[0].position.y, 0, 0};
    for (const auto& v : vertices) {
      float x0 = std::min(b.x, v.position.x), y0 = std::min(b.y, v.position.y);
      float x1 = std::max(b.xMax(), v.position.x), y1 = std::max(b.yMax(), v.position.y);
      b = {x0, y0, x1 - x0, y1 - y0};
    }
    Record(info, b, tint, texture ? std::string_view(texture->name) : std::string_view{});
  }
  Submit(texture, vertices, indices, tint, blend);
}

void RenderContext::DrawQuad(const std::shared_ptr<Texture2D>& texture, const Quad& quad, const Rect& uv, Color color,
                             const DrawInfo& info, BlendMode blend) {
  // A fully transparent quad is neither drawn nor recorded.
  if (color.a <= 0) return;
  if (info.record) Record(info, quad, color, texture ? std::string_view(texture->name) : std::string_view{});
  Vertex2D v[4] = {{quad.bl, UvAt(uv, 0, 0), Color::White()},
                   {quad.tl, UvAt(uv, 0, 1), Color::White()},
                   {quad.tr, UvAt(uv, 1, 1), Color::White()},
                   {quad.br, UvAt(uv, 1, 0), Color::White()}};
  // The two triangles share the diagonal from bottom-left to top-right, matching the corner order
  // above.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  // True also covers a quad that needs no drawing, so Submit is left with the quads that do not
  // fit a plain copy.
  if (texture && TryCopy(texture, quad, uv, color, blend)) return;
  Submit(texture, v, kIndices, color, blend);
}

// Returns true when the quad is dealt with, even if that means drawing nothing because it is
// clipped away or the backend is not ready. False asks the caller to draw triangles instead.
bool RenderContext::TryCopy(const std::shared_ptr<Texture2D>& texture, const Quad& quad, const Rect& uv, Color color,
                            BlendMode blend) {
  // Only an unturned rectangle (mirroring allowed) showing whole texels.
  constexpr float kEps = 1e-3f;
  auto same = [](float a, float b) { return std::fabs(a - b) <= kEps; };
  if (!same(quad.bl.x, quad.tl.x) || !same(quad.br.x, quad.tr.x) || !same(quad.bl.y, quad.br.y) ||
      !same(quad.tl.y, quad.tr.y))
    return false;
  float tw = float(texture->width()), th = float(texture->height());
  // The source rectangle has integer texels, so the uv rect must land on them: on a texture 64
  // wide, uv x 0.25 is texel 16 and fits, while 0.255 gives 16.32 and does not. A uv rect of
  // negative size also fails the test below.
  float sx = uv.x * tw, sy = uv.y * th, sw = uv.width * tw, sh = uv.height * th;
  auto whole = [&](float v) { return std::fabs(v - std::round(v)) <= kEps; };
  if (!whole(sx) || !whole(sy) || !whole(sw) || !whole(sh) || sw < 0.5f || sh < 0.5f) return false;
  if (clipEmpty_ || !backend_.ready()) return true;
  if (!Touches(quad.bounds(), clipRect())) return true;
  float height = float(backend_.height());
  float x0 = std::min(quad.bl.x, quad.br.x), x1 = std::max(quad.bl.x, quad.br.x);
  float y0 = std::min(quad.bl.y, quad.tl.y), y1 = std::max(quad.bl.y, quad.tl.y);
  // Mirroring shows in swapped corners. The destination is built from minima and maxima to keep
  // its size positive, so the mirroring has to be passed on as flip bits.
  int flip = (quad.br.x < quad.bl.x ? SDL_FLIP_HORIZONTAL : 0) | (quad.tl.y < quad.bl.y ? SDL_FLIP_VERTICAL : 0);
  SDL_Rect src{int(std::lround(sx)), int(std::lround(sy)), int(std::lround(sw)), int(std::lround(sh))};
  SDL_FRect dst{x0, height - y1, x1 - x0, y1 - y0};
  backend_.Copy(texture, src, dst, flip, {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}, blend);
  return true;
}

void RenderContext::DrawRect(const Rect& rect, Color color, const DrawInfo& info, BlendMode blend) {
  // With a null texture DrawQuad skips the copy path, so plain rectangles go out as two triangles.
  DrawQuad(nullptr, Quad::FromRect(rect), {0, 0, 1, 1}, color, info, blend);
}

void RenderContext::SubmitPolygonFan(const std::shared_ptr<Texture2D>& texture, const Quad& quad, const Rect& uv,
                                     std::span<const Vec2> unitPoints, Color color, BlendMode blend) {
  constexpr size_t kMaxPoints = 8;
  // An outline of fewer than three points draws nothing, which is how a fill amount of 0 ends,
  // with its polygon left empty.
  if (unitPoints.size() < 3 || unitPoints.size() > kMaxPoints) return;
  std::array<Vertex2D, kMaxPoints> vertices;
  std::array<int, (kMaxPoints - 2) * 3> indices;
  for (size_t i = 0; i < unitPoints.size(); ++i) {
    Vec2 p = unitPoints[i];
    // The same unit point gives both position and uv, so a partly filled image shows that part of
    // the picture in place rather than squeezing all of it in.
    vertices[i] = {quad.At(p.x, p.y), UvAt(uv, p.x, p.y), Color::White()};
  }
  size_t indexCount = 0;
  // Point 0 is joined to each following pair, so four points give 0 1 2 and 0 2 3. This relies on
  // the whole outline being visible from its first point, as it is from a radial fill's pivot.
  for (size_t i = 1; i + 1 < unitPoints.size(); ++i) {
    indices[indexCount++] = 0;
    indices[indexCount++] = int(i);
    indices[indexCount++] = int(i + 1);
  }
  Submit(texture, {vertices.data(), unitPoints.size()}, {indices.data(), indexCount}, color, blend);
}

void RenderContext::DrawSprite(const Sprite* sprite, const Quad& quadIn, Color color, const ImageOptions& options,
                               const DrawInfo& info, BlendMode blend) {
  if (color.a <= 0) return;
  const std::shared_ptr<Texture2D> none;
  const std::shared_ptr<Texture2D>& texture = sprite ? sprite->texture() : none;
  Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
  std::string_view textureName = texture ? std::string_view(texture->name) : std::string_view{};
  Quad quad = quadIn;

  // Sliced images skip the aspect fit and take the full quad, and a sprite rect of no height is
  // left out because the aspect divides by it.
  if (options.preserveAspect && sprite && options.type != ImageType::Sliced && sprite->rect().height > 0) {
    float qw = quad.width(), qh = quad.height();
    float aspect = sprite->rect().width / sprite->rect().height;
    if (qw > 0 && qh > 0) {
      float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
      // The quad is shrunk about its middle to the sprite's shape. A square sprite in a 200 by 100
      // quad has 2 > 1, so f is 0.5 and u runs from 0.25 to 0.75, leaving 100 by 100 in the
      // centre.
      if (qw / qh > aspect) {
        float f = (qh * aspect) / qw;
        u0 = (1 - f) / 2;
        u1 = u0 + f;
      } else {
        float f = (qw / aspect) / qh;
        v0 = (1 - f) / 2;
        v1 = v0 + f;
      }
      quad = {quad.At(u0, v0), quad.At(u0, v1), quad.At(u1, v1), quad.At(u1, v0)};
    }
  }

  if (options.type == ImageType::Sliced && sprite && !sprite->border().empty()) {
    if (info.record) Record(info, quad, color, textureName);
    const SpriteBorder& b = sprite->border();
    float qw = std::max(quad.width(), 1e-6f), qh = std::max(quad.height(), 1e-6f);
    float s = options.borderScale;
    // Border cells in fractions of the quad, shrunk together when they overlap.
    float l = b.left * s / qw, r = b.right * s / qw, bo = b.bottom * s / qh, t = b.top * s / qh;
    // Borders of 20 on each side at scale 1 in a quad 30 wide give l and r of 0.667. Their sum is
    // 1.333, so k is 0.75 and both become 0.5: the columns meet in the middle instead of crossing.
    if (l + r > 1) {
      float k = 1 / (l + r);
      l *= k;
      r *= k;
    }
    if (bo + t > 1) {
      float k = 1 / (bo + t);
      bo *= k;
      t *= k;
    }
    const Rect& pr = sprite->rect();
    // us and vs place the grid lines on the quad, tu and tv on the sprite. The texture side uses
    // the plain border sizes, so borderScale and the shrinking above change how large the borders
    // appear but not which texels they show.
    float us[4] = {0, l, 1 - r, 1};
    float vs[4] = {0, bo, 1 - t, 1};
    float tu[4] = {0, b.left / pr.width, 1 - b.right / pr.width, 1};
    float tv[4] = {0, b.bottom / pr.height, 1 - b.top / pr.height, 1};
    Vertex2D grid[16];
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) grid[y * 4 + x] = {quad.At(us[x], vs[y]), UvAt(uv, tu[x], tv[y]), Color::White()};
    std::array<int, 9 * 6> indices;
    size_t indexCount = 0;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) {
        // Without the middle cell just the frame is drawn, with 48 indices instead of 54.
        if (x == 1 && y == 1 && !options.fillCenter) continue;
        // The cell's bottom-left grid point; adding 4 goes one row up and adding 1 goes one column
        // right.
        int i0 = y * 4 + x;
        for (int k : {i0, i0 + 4, i0 + 5, i0, i0 + 5, i0 + 1}) indices[indexCount++] = k;
      }
    Submit(texture, grid, {indices.data(), indexCount}, color, blend);
    return;
  }

  if (options.type == ImageType::Filled) {
    float amount = Clamp01(options.fillAmount);
    FanPolygon polygon;
    // Straight fills replace this with the part that shows, while radial fills are recorded as the
    // whole quad.
    Quad recorded = quad;
    if (options.fillMethod == FillMethod::Horizontal || options.fillMethod == FillMethod::Vertical) {
      // An odd origin fills from the right or top: an amount of 0.3 then covers 0.7 to 1, while an
      // even one covers 0 to 0.3.
      bool fromEnd = (options.fillOrigin & 1) == 1;
      float a = fromEnd ? 1 - amount : 0, z = fromEnd ? 1 : amount;
      Quad part = options.fillMethod == FillMethod::Horizontal
                      ? Quad{quad.At(a, 0), quad.At(a, 1), quad.At(z, 1), quad.At(z, 0)}
                      : Quad{quad.At(0, a), quad.At(0, z), quad.At(1, z), quad.At(1, a)};
      recorded = part;
      if (amount > 0) {
        const bool horizontal = options.fillMethod == FillMethod::Horizontal;
        const Vec2 corners[4] = {horizontal ? Vec2{a, 0} : Vec2{0, a}, horizontal ? Vec2{a, 1} : Vec2{0, z},
                                 horizontal ? Vec2{z, 1} : Vec2{1, z}, horizontal ? Vec2{z, 0} : Vec2{1, a}};
        for (Vec2 p : corners) polygon.Add(p);
      }
    } else if (amount > 0) {
      polygon = RadialPolygon(options.fillMethod, options.fillOrigin, amount, options.fillClockwise);
    }
    if (info.record) Record(info, recorded, color, textureName);
    // The polygon's points are fractions of the whole quad, so that is what is passed here and not
    // the recorded part.
    SubmitPolygonFan(texture, quad, uv, polygon.view(), color, blend);
    return;
  }

  DrawInfo copy = info;
  if (info.record) Record(info, quad, color, textureName);
  // The draw is already recorded, so the flag is cleared to keep DrawQuad from listing it twice.
  copy.record = false;
  DrawQuad(texture, quad, uv, color, copy, blend);
}

TextLayout RenderContext::DrawText(std::string_view text, const TextSettings& settings, const Quad& box,
                                   const DrawInfo& info, Color tint) {
  if (!backend_.text) return {};
  // The text is laid out for the box's size, and the layout is returned even if nothing of it
  // shows. The record gets the settings' colour times the tint, whereas the glyphs are drawn with
  // the tint alone, as each has a colour of its own.
  TextLayout layout = backend_.text->Layout(text, settings, {box.width(), box.height()});
  DrawTextLayout(layout, box, info, tint, settings.color * tint);
  return layout;
}

// The layout maps onto the box affinely (LayoutOnBox), so the screen bound of a layout-space rectangle's corners holds
// every point inside it. A glyph's ink (with its padding pixel) stays well
// within two sizes of its pen, whatever the face.
bool RenderContext::GlyphsMayTouchClip(const TextLayout& layout, const Quad& box) const {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  for (const TextGlyph& g : layout.glyphs) {
    // For a glyph of size 20 this is 42 pixels on every side of the pen.
    const float reach = 2.0f * float(std::max(g.fontSize, 1)) + 2.0f;
    const float gx0 = g.pen.x - reach, gx1 = g.pen.x + std::max(g.advance, 0.0f) + reach;
    const float gy0 = g.pen.y - reach, gy1 = g.pen.y + reach;
    // The first glyph sets the bounds; growing them from zero would always take in the box's
    // top-left corner.
    if (!any) {
      x0 = gx0, x1 = gx1, y0 = gy0, y1 = gy1;
      any = true;
    } else {
      x0 = std::min(x0, gx0), x1 = std::max(x1, gx1), y0 = std::min(y0, gy0), y1 = std::max(y1, gy1);
    }
  }
  if (!any) return false;
  const LayoutOnBox onBox(box);
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  // All four corners are mapped because in a turned box any of them may be the outermost on
  // screen.
  for (const Vec2 corner : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y1}}) {
    const Vec2 p = onBox.At(corner.x, corner.y);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Bounds that are not finite cannot be compared sensibly, so the text counts as visible and
  // Submit gets to decide.
  if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) return true;
  return Touches(Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, clipRect());
}

void RenderContext::DrawTextLayout(const TextLayout& layout, const Quad& box, const DrawInfo& info, Color tint,
                                   Color recordColor) {
  if (tint.a <= 0) return;
  // Recording comes ahead of the visibility tests, so text scrolled out of view is still listed.
  if (info.record) Record(info, box, recordColor, {}, &layout, tint);
  if (!backend_.text || !layout.font || layout.glyphs.empty()) return;
  // A text scrolled out of its view (most rows of a long list) would have all
  // its quads dropped by Submit: looking its glyphs up and making the quads
  // is skipped instead.
  if (clipEmpty_ || !backend_.ready() || !GlyphsMayTouchClip(layout, box)) return;
  const LayoutOnBox onBox(box);
  auto map = [&](float x, float y) { return onBox.At(x, y); };

  // The glyph quads of one atlas page at a time, in buffers kept across frames.
  std::vector<Vertex2D>& vertices = glyphVertices_;
  std::vector<int>& indices = glyphIndices_;
  vertices.clear();
  indices.clear();
  std::shared_ptr<Texture2D> page;
  // Submit takes one texture per call, so quads are gathered until the page changes. The shared
  // pointer keeps that page alive until its batch has gone out.
  auto flush = [&] {
    if (!vertices.empty()) Submit(page, vertices, indices, tint, BlendMode::Alpha);
    vertices.clear();
    indices.clear();
  };
  for (const TextGlyph& g : layout.glyphs) {
    const TextEngine::GlyphImage* image = backend_.text->Glyph(*layout.font, g.style, g.fontSize, g.codepoint);
    // Glyphs without a picture or with no opacity add no quad, and they do not break up the
    // current batch.
    if (!image || !image->page || g.color.a <= 0) continue;
    if (image->page != page) {
      flush();
      page = image->page;
    }
    // Layout y grows downwards, so y1 is the glyph's bottom edge and goes with uv.yMax().
    float x0 = g.pen.x + image->offset.x, y0 = g.pen.y + image->offset.y;
    float x1 = x0 + image->offset.width, y1 = y0 + image->offset.height;
    const Rect& uv = image->uv;
    // Shifts the indices to this glyph's own vertices: the third glyph in a batch starts at 8.
    int base = int(vertices.size());
    vertices.push_back({map(x0, y1), {uv.x, uv.yMax()}, g.color});
    vertices.push_back({map(x0, y0), {uv.x, uv.y}, g.color});
    vertices.push_back({map(x1, y0), {uv.xMax(), uv.y}, g.color});
    vertices.push_back({map(x1, y1), {uv.xMax(), uv.yMax()}, g.color});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
  }
  // The last page has no page change after it to send it off.
  flush();
}

}  // namespace engine
