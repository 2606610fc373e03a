#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"

namespace engine {

void MeshRenderer::AddQuad(MeshPart& part, const Vec2 corners[4], const Rect& uv, Color c) {
  int base = static_cast<int>(part.vertices.size());
  part.vertices.push_back({corners[0], {uv.x, uv.yMax()}, c});
  part.vertices.push_back({corners[1], {uv.x, uv.y}, c});
  part.vertices.push_back({corners[2], {uv.xMax(), uv.y}, c});
  part.vertices.push_back({corners[3], {uv.xMax(), uv.yMax()}, c});
  for (int k : {0, 1, 2, 0, 2, 3}) part.indices.push_back(base + k);
}

bool MeshRenderer::HasContent() const {
  return std::any_of(parts.begin(), parts.end(), [](const MeshPart& p) { return p.vertices.size() >= 3; });
}

Rect MeshRenderer::localBounds() const {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto& part : parts)
    for (const auto& v : part.vertices) {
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

  std::vector<std::vector<Vertex2D>> screenParts(parts.size());
  bool any = false;
  Rect screen;
  for (size_t p = 0; p < parts.size(); ++p) {
    auto& out = screenParts[p];
    out.reserve(parts[p].vertices.size());
    for (const auto& v : parts[p].vertices) {
      Vec2 s = ctx.WorldToScreen(toWorld.Point3(v.position));
      out.push_back({s, v.uv, v.color});
      if (!any) {
        screen = {s.x, s.y, 0, 0};
        any = true;
      }
      float x0 = std::min(screen.x, s.x), y0 = std::min(screen.y, s.y);
      float x1 = std::max(screen.xMax(), s.x), y1 = std::max(screen.yMax(), s.y);
      screen = {x0, y0, x1 - x0, y1 - y0};
    }
  }
  if (tint.a <= 0) return;
  const Texture2D* firstTexture = parts.empty() ? nullptr : parts.front().texture.get();
  ctx.Record(info, screen, tint, firstTexture ? std::string_view(firstTexture->name) : std::string_view{});
  info.record = false;
  BlendMode materialBlend = blendMode();
  for (size_t p = 0; p < parts.size(); ++p) {
    BlendMode blend = parts[p].blendMode != BlendMode::Alpha ? parts[p].blendMode : materialBlend;
    ctx.DrawTriangles(parts[p].texture, screenParts[p], parts[p].indices, info, tint, blend);
  }
}

}  // namespace engine
