#include "modes/skipstone/SkipstoneArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"
#include "gameplay/StageContent.h"

namespace Skipstone::SkipstoneArt {

namespace {

constexpr int kPixels = 64;

// A picture from a colour per point of the unit square's [-1, 1] frame
// (u right, v up), alpha-blended edges left to the colour's own alpha.
template <class Paint>
std::shared_ptr<engine::Sprite> Draw(Paint&& paint) {
  auto texture = std::make_shared<engine::Texture2D>(kPixels, kPixels);
  for (int y = 0; y < kPixels; ++y)
    for (int x = 0; x < kPixels; ++x) {
      const float u = (x + 0.5f) / kPixels * 2 - 1;
      const float v = 1 - (y + 0.5f) / kPixels * 2;
      texture->SetPixel(x, y, paint(u, v));
    }
  texture->Apply();
  return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, kPixels);
}

engine::Color Scaled(engine::Color c, float f) { return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a}; }

// Inside an arrow pointing up: a head over a shaft.
bool InUpArrow(float u, float v) {
  const bool head = v >= -0.05f && v <= 0.75f && std::fabs(u) <= (0.75f - v) * 0.95f;
  const bool shaft = v >= -0.7f && v < 0 && std::fabs(u) <= 0.25f;
  return head || shaft;
}

}  // namespace

std::shared_ptr<engine::Sprite> Tile(engine::Color color) {
  return Draw([color](float u, float v) {
    // A rounded square: the distance out of the inner square, against the corner radius.
    constexpr float kInner = 0.7f, kRadius = 0.3f;
    const float dx = std::max(0.0f, std::fabs(u) - kInner), dy = std::max(0.0f, std::fabs(v) - kInner);
    const float out = std::sqrt(dx * dx + dy * dy);
    if (out > kRadius) return engine::Color::Clear();
    return out > kRadius - 0.1f ? Scaled(color, 1.25f) : color;
  });
}

std::shared_ptr<engine::Sprite> LaneIcon(int lane) {
  const engine::Color colour = StageContent::kLaneColors[((lane % 4) + 4) % 4];
  return Draw([lane, colour](float u, float v) {
    if (u * u + v * v > 1) return engine::Color::Clear();
    // The up arrow turned to the lane's direction: left, down, up, right.
    float au = u, av = v;
    switch (((lane % 4) + 4) % 4) {
      case 0: au = -v; av = -u; break;
      case 1: au = u; av = -v; break;
      case 3: au = v; av = u; break;
      default: break;
    }
    if (InUpArrow(au, av)) return colour;
    return engine::Color{0.08f, 0.08f, 0.12f, 0.85f};
  });
}

std::shared_ptr<engine::Sprite> Ball(engine::Color color) {
  return Draw([color](float u, float v) {
    const float r2 = u * u + v * v;
    if (r2 > 1) return engine::Color::Clear();
    // Lit from the upper left.
    const float light = 0.55f + 0.45f * std::clamp(1 - std::sqrt((u + 0.4f) * (u + 0.4f) + (v - 0.4f) * (v - 0.4f)), 0.0f, 1.0f);
    return Scaled(color, light * 1.2f);
  });
}

std::shared_ptr<engine::Sprite> Ring() {
  return Draw([](float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    return r <= 1 && r >= 0.82f ? engine::Color::White() : engine::Color::Clear();
  });
}

std::shared_ptr<engine::Sprite> Band() {
  return Draw([](float u, float) {
    const float edge = std::clamp((1 - std::fabs(u)) / 0.25f, 0.0f, 1.0f);
    return engine::Color{1, 1, 1, edge};
  });
}

}  // namespace Skipstone::SkipstoneArt
