#pragma once
// Reading a written frame as a player sees it: whether a sprite is drawn
// where the camera puts it, in its own colours, and whether a colour shows
// near a point. Samples with a tolerance, so a change of filtering or of a
// neighbour's edge does not fail a check; a wrong frame, place or tint does.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace hud_test {

inline constexpr float kColourTolerance = 0.08f;

inline bool SameColour(engine::Color a, engine::Color b, float tolerance = kColourTolerance) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// The picture's pixel at a world point, through the camera (screen y is up,
// picture rows count from the top); false outside the picture.
inline bool PixelAt(const engine::Texture2D& picture, const engine::Camera& camera, engine::Vec3 world,
                    engine::Color* out) {
  const engine::Vec3 screen = camera.WorldToScreenPoint(world);
  const int x = static_cast<int>(std::floor(screen.x));
  const int y = picture.height() - 1 - static_cast<int>(std::floor(screen.y));
  if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return false;
  *out = picture.GetPixel(x, y);
  return true;
}

// Whether something the frame drew after the record of `source` covers a
// screen point (a note passing over a character, say).
inline bool CoveredLater(const engine::DrawList& frame, engine::HandleId source, engine::Vec2 screen) {
  bool after = false;
  for (const engine::DrawRecord& record : frame.items) {
    if (after && record.screenRect.Contains(screen)) return true;
    if (record.source == source) after = true;
  }
  return false;
}

// Of a grid of points inside the sprite where its picture is opaque and
// nothing drawn later in `frame` covers it, the share that the picture shows
// in the sprite's colour times the renderer's colour. 0 when no such point
// is on the screen.
inline float ShareDrawn(const engine::Texture2D& picture, const engine::DrawList& frame, const engine::Camera& camera,
                        const engine::SpriteRenderer& renderer, int grid = 8) {
  if (!renderer.sprite || !renderer.sprite->texture()) return 0;
  const engine::HandleId drawnBy = renderer.gameObject()->handle();
  const engine::Texture2D& art = *renderer.sprite->texture();
  const engine::Rect rect = renderer.sprite->rect();
  const engine::Quad quad = renderer.WorldQuad();
  const float z = renderer.transform()->position().z;
  int opaque = 0, drawn = 0;
  for (int i = 0; i < grid; ++i) {
    for (int j = 0; j < grid; ++j) {
      const float u = (i + 0.5f) / grid, v = (j + 0.5f) / grid;
      const int artX = static_cast<int>(rect.x + u * rect.width);
      const int artRow = art.height() - 1 - static_cast<int>(rect.y + v * rect.height);
      const engine::Color source = art.GetPixel(artX, artRow);
      if (source.a < 0.99f) continue;
      const engine::Vec2 at = quad.bl + (quad.br - quad.bl) * u + (quad.tl - quad.bl) * v;
      const engine::Vec3 screen = camera.WorldToScreenPoint({at.x, at.y, z});
      if (CoveredLater(frame, drawnBy, {screen.x, screen.y})) continue;
      engine::Color shown;
      if (!PixelAt(picture, camera, {at.x, at.y, z}, &shown)) continue;
      ++opaque;
      if (SameColour(shown, source * renderer.color)) ++drawn;
    }
  }
  return opaque == 0 ? 0 : static_cast<float>(drawn) / static_cast<float>(opaque);
}

// The pixels of the picture rectangle from column x0, row y0 to x1, y1
// (inclusive, rows from the top, clipped to the picture) that show `colour`.
inline int CountInRect(const engine::Texture2D& picture, int x0, int y0, int x1, int y1, engine::Color colour,
                       float tolerance = kColourTolerance) {
  int count = 0;
  for (int y = std::max(0, y0); y <= std::min(picture.height() - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(picture.width() - 1, x1); ++x)
      if (SameColour(picture.GetPixel(x, y), colour, tolerance)) ++count;
  return count;
}

// The pixels within `radius` pixels of a world point that show `colour`.
inline int CountNear(const engine::Texture2D& picture, const engine::Camera& camera, engine::Vec3 world,
                     engine::Color colour, int radius, float tolerance = kColourTolerance) {
  const engine::Vec3 screen = camera.WorldToScreenPoint(world);
  const int cx = static_cast<int>(screen.x);
  const int cy = picture.height() - 1 - static_cast<int>(screen.y);
  return CountInRect(picture, cx - radius, cy - radius, cx + radius, cy + radius, colour, tolerance);
}

// The run of pixels of `colour` along the picture row through a world
// point: its length in pixels, or 0 when that pixel is not of the colour.
inline int RowRunOf(const engine::Texture2D& picture, const engine::Camera& camera, engine::Vec3 world,
                    engine::Color colour) {
  const engine::Vec3 screen = camera.WorldToScreenPoint(world);
  const int x0 = static_cast<int>(screen.x);
  const int y = picture.height() - 1 - static_cast<int>(screen.y);
  if (y < 0 || y >= picture.height() || x0 < 0 || x0 >= picture.width()) return 0;
  if (!SameColour(picture.GetPixel(x0, y), colour)) return 0;
  int left = x0, right = x0;
  while (left > 0 && SameColour(picture.GetPixel(left - 1, y), colour)) --left;
  while (right + 1 < picture.width() && SameColour(picture.GetPixel(right + 1, y), colour)) ++right;
  return right - left + 1;
}

}  // namespace hud_test
