#pragma once
// Small value types of the drawing API, shared by the renderer, the draw
// passes of other modules (UI, effects, video) and the draw list.
//
// Coordinate conventions, used everywhere in this module:
// - Screen points: pixels of the screen, origin at the BOTTOM-LEFT corner,
//   y up (the same space as touch positions and Camera::WorldToScreenPoint).
// - Texture coordinates (uv): 0..1 across the texture, (0,0) at the top-left
//   pixel (row 0 of Texture2D), v growing downwards.
// - World units: y up; a camera shows 2 * orthographicSize units of height.
#include "engine/core/Math.h"

namespace engine {

// How a drawn colour combines with what is already there (colours are not
// premultiplied).
enum class BlendMode {
  Alpha,     // src * a + dst * (1 - a)
  Additive,  // src * a + dst
  Multiply,  // src * dst
  Opaque,    // src replaces dst
};

// One vertex handed to RenderContext::DrawTriangles.
struct Vertex2D {
  Vec2 position;  // screen points
  Vec2 uv;        // ignored when drawing without a texture
  Color color = Color::White();
};

// A quadrilateral given by its corners in the order RectTransform::
// GetWorldCorners uses: bottom-left, top-left, top-right, bottom-right.
// Rotated or scaled rectangles are parallelograms; At() maps a point of the
// unit square (u right, v up) onto the quad.
struct Quad {
  Vec2 bl, tl, tr, br;

  static constexpr Quad FromRect(const Rect& r) {
    return {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
  }
  // Bilinear: exact for parallelograms, which is all the engine produces.
  constexpr Vec2 At(float u, float v) const {
    Vec2 bottom = bl + (br - bl) * u;
    Vec2 top = tl + (tr - tl) * u;
    return bottom + (top - bottom) * v;
  }
  float width() const { return (br - bl).Length(); }
  float height() const { return (tl - bl).Length(); }
  // Axis-aligned bounding rectangle.
  Rect bounds() const {
    float x0 = std::min({bl.x, tl.x, tr.x, br.x}), x1 = std::max({bl.x, tl.x, tr.x, br.x});
    float y0 = std::min({bl.y, tl.y, tr.y, br.y}), y1 = std::max({bl.y, tl.y, tr.y, br.y});
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace engine
