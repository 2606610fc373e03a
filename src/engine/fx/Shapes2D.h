#pragma once
// Shapes2D: the world-space shapes of colliders on the 2D plane and the
// tests between them.
//
// Overlap is strict: shapes that only touch along an edge or at a point do
// not overlap (a trigger needs a shared area). Point tests include the edge,
// so a tap on a collider's border hits it.
#include <array>

#include "engine/core/Math.h"

namespace engine::shapes {

// A box, turned and scaled as its transform says: corners in order around it.
struct Box {
  std::array<Vec2, 4> corners;
};

struct Circle {
  Vec2 center;
  float radius = 0;
};

bool Overlap(const Box& a, const Box& b);
bool Overlap(const Circle& a, const Circle& b);
bool Overlap(const Circle& c, const Box& b);
inline bool Overlap(const Box& b, const Circle& c) { return Overlap(c, b); }

bool Contains(const Box& b, Vec2 p);
bool Contains(const Circle& c, Vec2 p);

// x/y bounding rectangle.
Rect BoundsOf(const Box& b);
Rect BoundsOf(const Circle& c);

}  // namespace engine::shapes
