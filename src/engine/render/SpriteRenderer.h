#pragma once
// SpriteRenderer: draws a sprite at its object's transform, as a textured
// quad tinted by material colour * color.
//
// The quad is the sprite's bounds (pivot at the object's position) scaled,
// rotated (about z) and moved by the transform. flipX / flipY mirror the
// drawn quad about the pivot (only the drawing changes, not the transform),
// so bounds follow the flip. The draw list entry is of kind Sprite, named
// after the object. The quad lies at the object's world z, which only a
// tilted camera shows.
#include <memory>

#include "engine/render/Renderable.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderable {
  ENGINE_COMPONENT(SpriteRenderer)

 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  // Drawn within its scene's sprite mask, outside it, or unmasked.
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  // World corners of the drawn quad (flips applied): bl, tl, tr, br of the
  // sprite image as it appears, i.e. `bl` shows the texture's bottom-left
  // pixel of the rect unless flipped.
  Quad WorldQuad() const;
  Rect bounds() const override;
  bool HasContent() const override { return sprite && sprite->texture(); }
  SpriteMaskInteraction MaskInteraction() const override { return maskInteraction; }
  void Draw(RenderContext& ctx) const override;
};

}  // namespace engine
