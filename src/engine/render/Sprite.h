#pragma once
// Sprite: a rectangle of a texture with a pivot and a scale to world units.
//
// - rect: pixels of the texture, origin at the texture's BOTTOM-LEFT corner
//   (y up), as sprite tools count; a rect beyond the texture is clamped.
// - pivot: 0..1 of the rect from its bottom-left; the object's position sits
//   on the pivot.
// - pixelsPerUnit: texture pixels per world unit (100 by default), so a
//   200 x 100 pixel sprite is 2 x 1 world units.
// - border: 9-slice insets in pixels (left, bottom, right, top), used by UI
//   images drawn sliced.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  constexpr bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite {
 public:
  // nullptr without a texture. An empty rect (zero size) means the whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                        Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                        SpriteBorder border = {});

  std::string name;

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const SpriteBorder& border() const { return border_; }

  // Size in world units (rect size / pixelsPerUnit).
  Vec2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  // The sprite's rectangle in its object's local space, in world units, with
  // the pivot at the origin.
  Rect bounds() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
  }
  // The rect in texture coordinates (0..1, top-left origin): uv.x/uv.y is the
  // top-left corner of the sprite in the texture.
  Rect uvRect() const;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vec2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
  SpriteBorder border_;
};

}  // namespace engine

#include "engine/render/ImageResources.h"
