/*
 * Maps a sprite's local bounds to four world corners, which bounds() encloses in a rectangle and
 * Draw() projects to the screen, so both follow the same flips.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"

namespace engine {

Quad SpriteRenderer::WorldQuad() const {
  Affine2D toWorld = Affine2D::Of(transform());
  // Without a sprite all four corners collapse onto the object's origin, so bounds() still works.
  if (!sprite) {
    Vec2 p = toWorld({0, 0});
    return {p, p, p, p};
  }
  Rect b = sprite->bounds();
  // Flipping mirrors the quad about the pivot: the corner showing the
  // texture's left edge moves to the right.
  float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
  // The flip comes before the transform, so it mirrors along the object's own axes: with flipX,
  // bounds spanning x -1 to 3 put bl at 1 and br at -3.
  auto corner = [&](float x, float y) { return toWorld({x * fx, y * fy}); };
  return {corner(b.x, b.y), corner(b.x, b.yMax()), corner(b.xMax(), b.yMax()), corner(b.xMax(), b.y)};
}

Rect SpriteRenderer::bounds() const { return WorldQuad().bounds(); }

// Needs a sprite, which HasContent() checks.
void SpriteRenderer::Draw(RenderContext& ctx) const {
  Quad w = WorldQuad();
  const float z = transform() ? transform()->position().z : 0;
  auto screen = [&](Vec2 p) { return ctx.WorldToScreen({p.x, p.y, z}); };
  Quad s{screen(w.bl), screen(w.tl), screen(w.tr), screen(w.br)};
  DrawInfo info;
  info.kind = DrawKind::Sprite;
  info.name = gameObject() ? std::string_view(gameObject()->name()) : std::string_view{};
  info.source = gameObject() ? gameObject()->handle() : HandleId{};
  info.sortingLayerID = sortingLayerID();
  info.sortingOrder = sortingOrder;
  ctx.DrawQuad(sprite->texture(), s, sprite->uvRect(), materialColor() * color, info, blendMode());
}

}  // namespace engine
