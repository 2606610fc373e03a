/*
 * Tests boxes and circles against each other and against points, from their corners, centres and
 * radii alone. Two boxes are compared by their spans along the edge normals of both; a circle and
 * a box by the centre's distance to the nearest edge. The overlap tests turn away shapes without
 * area first, since a flat box lying inside another would pass the span test.
 */
#include "engine/fx/Shapes2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::shapes {
namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

struct Span {
  float lo, hi;
};

Span Project(const Box& b, Vec2 axis) {
  Span s{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  for (Vec2 c : b.corners) {
    float d = Dot(c, axis);
    s.lo = std::min(s.lo, d);
    s.hi = std::max(s.hi, d);
  }
  return s;
}

// Separated along one of the box's edge normals (touching counts as separated).
bool SeparatedOnEdges(const Box& a, const Box& b) {
  for (int i = 0; i < 4; ++i) {
    Vec2 edge = a.corners[(i + 1) % 4] - a.corners[i];
    Vec2 axis{-edge.y, edge.x};
    if (axis.x == 0 && axis.y == 0) continue;  // degenerate edge
    Span sa = Project(a, axis), sb = Project(b, axis);
    // Spans 0 to 1 and 1 to 2 count as separated, since 1 <= 1.
    if (sa.hi <= sb.lo || sb.hi <= sa.lo) return true;
  }
  return false;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = Dot(ab, ab);
  // Clamping keeps the nearest point between the ends; a segment of no length is treated as the
  // point a.
  float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (p - (a + ab * t)).Length();
}

// Inside (edges included) for a convex box with corners in either winding.
bool Inside(const Box& b, Vec2 p) {
  bool anyPositive = false, anyNegative = false;
  for (int i = 0; i < 4; ++i) {
    float c = Cross(b.corners[(i + 1) % 4] - b.corners[i], p - b.corners[i]);
    if (c > 0) anyPositive = true;
    if (c < 0) anyNegative = true;
  }
  // A point inside lies on the same side of every edge, whichever way the corners run; zeros, from
  // points in line with an edge, don't count against it.
  return !(anyPositive && anyNegative);
}

// A box of no area (a zero size or scale) overlaps nothing.
bool Flat(const Box& b) { return Cross(b.corners[1] - b.corners[0], b.corners[3] - b.corners[0]) == 0; }

}  // namespace

bool Overlap(const Box& a, const Box& b) {
  if (Flat(a) || Flat(b)) return false;
  // Both orders are needed, because each call tries only its first box's normals.
  return !SeparatedOnEdges(a, b) && !SeparatedOnEdges(b, a);
}

bool Overlap(const Circle& a, const Circle& b) {
  if (a.radius <= 0 || b.radius <= 0) return false;
  return (a.center - b.center).Length() < a.radius + b.radius;
}

bool Overlap(const Circle& c, const Box& b) {
  if (Flat(b)) return false;
  if (c.radius <= 0) return false;
  // Needed for a centre deep inside: 5 units from every edge with radius 1, the distance test
  // alone would say no.
  if (Inside(b, c.center)) return true;
  float nearest = std::numeric_limits<float>::max();
  for (int i = 0; i < 4; ++i) nearest = std::min(nearest, DistanceToSegment(c.center, b.corners[i], b.corners[(i + 1) % 4]));
  return nearest < c.radius;
}

bool Contains(const Box& b, Vec2 p) { return Inside(b, p); }
bool Contains(const Circle& c, Vec2 p) { return (p - c.center).Length() <= c.radius; }

Rect BoundsOf(const Box& b) {
  float x0 = b.corners[0].x, x1 = x0, y0 = b.corners[0].y, y1 = y0;
  for (Vec2 c : b.corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect BoundsOf(const Circle& c) { return {c.center.x - c.radius, c.center.y - c.radius, 2 * c.radius, 2 * c.radius}; }

}  // namespace engine::shapes
