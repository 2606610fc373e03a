#pragma once
// Marks: shapes the picture tools share, as tests of an offset (dx, dy)
// from a picture's centre in units of its side (y grows downwards), true
// inside the shape. Each fits in a disc of radius 0.3.
#include <cmath>

namespace art {

inline constexpr float kPi = 3.14159265f;

// A padlock: a body with a round shackle above it.
inline bool Padlock(float dx, float dy) {
  const bool body = std::fabs(dx) < 0.2f && dy > -0.02f && dy < 0.26f;
  const float ry = dy + 0.04f, ring = std::sqrt(dx * dx + ry * ry);
  const bool shackle = ry < 0 && ring > 0.1f && ring < 0.16f;
  return body || shackle;
}

// A five-pointed star, a point up.
inline bool Star(float dx, float dy) {
  // Inside the star when the radius is below the star's outline at that angle.
  const float r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx) + kPi / 2;
  const float sector = std::fmod(a + 10 * kPi, 2 * kPi / 5) / (2 * kPi / 5);
  const float edge = 0.14f + 0.18f * std::fabs(sector - 0.5f) * 2;
  return r < edge;
}

// An arrow pointing up: a triangular head over a shaft.
inline bool UpArrow(float dx, float dy) {
  const bool head = dy > -0.3f && dy < 0.0f && std::fabs(dx) < (dy + 0.3f);
  const bool shaft = dy >= 0.0f && dy < 0.28f && std::fabs(dx) < 0.07f;
  return head || shaft;
}

// A quaver: a head low left, a stem and its flag.
inline bool Note(float dx, float dy) {
  const float hx = dx + 0.08f, hy = dy - 0.16f;
  const bool head = hx * hx / 0.012f + hy * hy / 0.007f < 1;
  const bool stem = dx > 0.0f && dx < 0.05f && dy > -0.24f && dy < 0.16f;
  const bool flag = dx >= 0.05f && dx < 0.17f && dy > -0.24f && dy < -0.24f + 0.1f - (dx - 0.05f) * 0.4f;
  return head || stem || flag;
}

}  // namespace art
