/*
 * Holds a mesh as parts, each with its own texture and blend mode, and draws them under one
 * transform and tint. Callers fill it with AddPart and AddQuad and empty it with Clear, which
 * keeps the parts' storage for the next filling. Draw maps all vertices to the screen into one
 * scratch list, records the mesh once, then draws each part from its stretch of that list.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/ReserveRoom.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"

namespace engine {

void MeshRenderer::Clear() {
  for (MeshPart& part : parts) {
    // A spare part must not keep its texture alive; clearing the vectors keeps their capacity.
    part.texture.reset();
    part.vertices.clear();
    part.indices.clear();
    spareParts_.push_back(std::move(part));
  }
  parts.clear();
  vertexCount_ = 0;
}

// The returned reference holds only until the next AddPart or Clear, since adding may move the
// parts.
MeshPart& MeshRenderer::AddPart(std::shared_ptr<Texture2D> texture, BlendMode blend) {
  if (spareParts_.empty()) {
    parts.push_back(MeshPart{std::move(texture), blend, {}, {}});
    // Every part may be set aside at the next Clear.
    if (spareParts_.capacity() < parts.capacity()) spareParts_.reserve(parts.capacity());
  } else {
    parts.push_back(std::move(spareParts_.back()));
    spareParts_.pop_back();
    parts.back().texture = std::move(texture);
    parts.back().blendMode = blend;
  }
  return parts.back();
}

void MeshRenderer::AddQuad(MeshPart& part, const Vec2 corners[4], const Rect& uv, Color c) {
  // Indices count from the start of the part, as Draw passes each part its own vertices: a second
  // quad has base 4 and adds 4, 5, 6, 4, 6, 7.
  int base = static_cast<int>(part.vertices.size());
  part.vertices.push_back({corners[0], {uv.x, uv.yMax()}, c});
  part.vertices.push_back({corners[1], {uv.x, uv.y}, c});
  part.vertices.push_back({corners[2], {uv.xMax(), uv.y}, c});
  part.vertices.push_back({corners[3], {uv.xMax(), uv.yMax()}, c});
  for (int k : {0, 1, 2, 0, 2, 3}) part.indices.push_back(base + k);
  // Room to draw what the mesh holds from the moment it holds it: a mesh
  // filled ahead (hidden) and first drawn during play allocates nothing then.
  vertexCount_ += 4;
  std::vector<Vertex2D>& room = screenVertices_.list;
  ReserveRoom(room, vertexCount_);
}

bool MeshRenderer::HasContent() const {
  return std::any_of(parts.begin(), parts.end(), [](const MeshPart& p) { return p.vertices.size() >= 3; });
}

Rect MeshRenderer::localBounds() const {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto& part : parts)
    for (const auto& v : part.vertices) {
      // Starting from the first vertex keeps the origin out of the box: x from 3 to 5 gives 3..5,
      // not 0..5. A mesh without vertices gives an empty rectangle at the origin.
      if (!any) {
        x0 = x1 = v.position.x;
        y0 = y1 = v.position.y;
        any = true;
      }
      x0 = std::min(x0, v.position.x);
      x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y);
      y1 = std::max(y1, v.position.y);
    }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect MeshRenderer::bounds() const {
  Rect local = localBounds();
  Affine2D toWorld = Affine2D::Of(transform());
  // All four corners are mapped because a turn can make any of them the outermost; the box of a
  // turned mesh may be larger than the mesh.
  return Quad{toWorld({local.x, local.y}), toWorld({local.x, local.yMax()}), toWorld({local.xMax(), local.yMax()}),
              toWorld({local.xMax(), local.y})}
      .bounds();
}

void MeshRenderer::Draw(RenderContext& ctx) const {
  Affine2D toWorld = Affine2D::Of(transform());
  Color tint = materialColor() * color;
  DrawInfo info;
  info.kind = DrawKind::Mesh;
  info.name = gameObject() ? std::string_view(gameObject()->name()) : std::string_view{};
  info.source = gameObject() ? gameObject()->handle() : HandleId{};
  info.sortingLayerID = sortingLayerID();
  info.sortingOrder = sortingOrder;

  std::vector<Vertex2D>& screenVertices = screenVertices_.list;
  screenVertices.clear();
  bool any = false;
  Rect screen;
  for (const MeshPart& part : parts) {
    for (const auto& v : part.vertices) {
      Vec2 s = ctx.WorldToScreen(toWorld.Point3(v.position));
      screenVertices.push_back({s, v.uv, v.color});
      if (!any) {
        screen = {s.x, s.y, 0, 0};
        any = true;
      }
      float x0 = std::min(screen.x, s.x), y0 = std::min(screen.y, s.y);
      float x1 = std::max(screen.xMax(), s.x), y1 = std::max(screen.yMax(), s.y);
      screen = {x0, y0, x1 - x0, y1 - y0};
    }
  }
  // A fully transparent mesh leaves no record in the draw list either.
  if (tint.a <= 0) return;
  const Texture2D* firstTexture = parts.empty() ? nullptr : parts.front().texture.get();
  ctx.Record(info, screen, tint, firstTexture ? std::string_view(firstTexture->name) : std::string_view{});
  // The record above covers the whole mesh, so the parts must not add their own.
  info.record = false;
  BlendMode materialBlend = blendMode();
  size_t first = 0;
  for (const MeshPart& part : parts) {
    // Alpha on a part means no choice of its own: it takes the material's mode, and any other mode
    // wins over the material.
    BlendMode blend = part.blendMode != BlendMode::Alpha ? part.blendMode : materialBlend;
    // The span is taken only now that the scratch list is complete; growing it would leave the
    // span dangling.
    std::span<const Vertex2D> vertices(screenVertices.data() + first, part.vertices.size());
    ctx.DrawTriangles(part.texture, vertices, part.indices, info, tint, blend);
    first += part.vertices.size();
  }
}

}  // namespace engine
