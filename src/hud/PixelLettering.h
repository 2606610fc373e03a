#pragma once
// PixelLettering: words and digits drawn as blocky 3x5-pixel glyphs into a
// small texture, for the HUD's built-in pictures until stages bring art of
// their own. Only the glyphs the built-in pictures use exist (the digits and
// the letters of the four ratings); any other character draws as a gap.
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class PixelLettering {
 public:
  PixelLettering() = delete;

  static constexpr int kGlyphWidth = 3;
  static constexpr int kGlyphHeight = 5;

  // `text` in `color` on a clear ground, one clear pixel around and between
  // glyphs, point-filtered, pivot at the centre, `pixelsPerUnit` texture
  // pixels to a world unit.
  static std::shared_ptr<engine::Sprite> Draw(std::string_view text, engine::Color color, float pixelsPerUnit);
};
