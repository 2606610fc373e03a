#include "modes/food/FoodPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace FoodPicture {
namespace {

constexpr int kPixels = 48;

engine::Color Shade(engine::Color c, float by) {
  return {std::clamp(c.r * by, 0.0f, 1.0f), std::clamp(c.g * by, 0.0f, 1.0f), std::clamp(c.b * by, 0.0f, 1.0f), c.a};
}

engine::Color Lighter(engine::Color c, float by) {
  return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a};
}

// One picture of kPixels a side whose pixel colour `paint` gives from the
// point's place in [-1, 1] (y up); a clear pixel where it gives alpha 0.
template <class Paint>
std::shared_ptr<engine::Sprite> Draw(Paint paint) {
  auto texture = std::make_shared<engine::Texture2D>(kPixels, kPixels);
  const float half = kPixels / 2.0f;
  for (int row = 0; row < kPixels; ++row)
    for (int column = 0; column < kPixels; ++column) {
      const float x = (column + 0.5f - half) / half;
      const float y = (half - row - 0.5f) / half;
      texture->SetPixel(column, row, paint(x, y));
    }
  texture->Apply();
  return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, static_cast<float>(kPixels));
}

}  // namespace

std::shared_ptr<engine::Sprite> Food(engine::Color colour) {
  const engine::Color rim = Shade(colour, 0.6f);
  const engine::Color top = Lighter(colour, 0.45f);
  return Draw([=](float x, float y) {
    // A bun: an ellipse wider than high, its upper part lit.
    const float r = std::sqrt(x * x + (y * 1.4f) * (y * 1.4f));
    if (r > 0.9f) return engine::Color::Clear();
    if (r > 0.78f) return rim;
    const float lx = x + 0.25f, ly = y - 0.25f;
    return std::sqrt(lx * lx + ly * ly) < 0.3f ? top : colour;
  });
}

std::shared_ptr<engine::Sprite> Plate() {
  constexpr engine::Color kRim{0.85f, 0.85f, 0.9f, 1};
  constexpr engine::Color kWell{0.97f, 0.97f, 1, 1};
  return Draw([=](float x, float y) {
    const float r = std::sqrt(x * x + (y * 2.4f) * (y * 2.4f));
    if (r > 1) return engine::Color::Clear();
    return r > 0.7f ? kRim : kWell;
  });
}

std::shared_ptr<engine::Sprite> Lid() {
  constexpr engine::Color kDome{0.75f, 0.78f, 0.85f, 1};
  constexpr engine::Color kShine{0.93f, 0.95f, 1, 1};
  constexpr engine::Color kKnob{0.45f, 0.47f, 0.55f, 1};
  return Draw([=](float x, float y) {
    // A half dome standing on the plate's middle, with a knob on top.
    if (std::fabs(x) < 0.12f && y > 0.48f && y < 0.68f) return kKnob;
    const float r = std::sqrt(x * x + (y + 0.1f) * (y + 0.1f) / 0.5f);
    if (y < -0.15f || r > 0.9f) return engine::Color::Clear();
    return x < -0.35f && x > -0.55f && y > 0.05f ? kShine : kDome;
  });
}

}  // namespace FoodPicture
