/*
 * Builds sprites from a texture and a pixel rectangle, and converts that rectangle to texture
 * coordinates.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       SpriteBorder border) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  float tw = float(texture->width()), th = float(texture->height());
  // One non-positive side is enough to select the whole texture.
  if (rect.width <= 0 || rect.height <= 0) rect = {0, 0, tw, th};
  // Clamping the edges rather than the size cuts off only the overhang: x 80, width 50 on a
  // texture 100 wide gives width 20. A rect wholly outside ends with zero size.
  float x0 = std::clamp(rect.x, 0.0f, tw), y0 = std::clamp(rect.y, 0.0f, th);
  float x1 = std::clamp(rect.xMax(), 0.0f, tw), y1 = std::clamp(rect.yMax(), 0.0f, th);
  sprite->rect_ = {x0, y0, x1 - x0, y1 - y0};
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  sprite->border_ = border;
  // Must come before the move below, which empties `texture`.
  sprite->name = texture->name;
  sprite->texture_ = std::move(texture);
  return sprite;
}

Rect Sprite::uvRect() const {
  if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return {0, 0, 1, 1};
  float tw = float(texture_->width()), th = float(texture_->height());
  // The rect counts rows from the bottom; uv counts them from the top.
  return {rect_.x / tw, (th - rect_.yMax()) / th, rect_.width / tw, rect_.height / th};
}

}  // namespace engine
