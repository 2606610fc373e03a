#pragma once
// Painting: the shared helpers of the build-time picture tools: colour
// mixing, a round badge, a picture painted pixel by pixel from a shading
// function, and an atomic PNG write that reports its failure on stderr under
// the tool's name.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/store/AtomicFile.h"

namespace art {

inline engine::Color Mix(engine::Color a, engine::Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A disc with a white rim, shaded from `top` to `bottom`; inside it
// `mark(dx, dy)` (offsets from the centre) decides between white and the
// shading. Outside the disc is clear.
template <class Mark>
engine::Color Badge(float x, float y, engine::Color top, engine::Color bottom, Mark mark) {
  const float dx = x - 0.5f, dy = y - 0.5f, r = std::sqrt(dx * dx + dy * dy);
  if (r > 0.5f) return {0, 0, 0, 0};
  if (r > 0.45f) return engine::Color::White();
  return mark(dx, dy) ? engine::Color::White() : Mix(top, bottom, y);
}

// Paints every pixel with `shade(x, y)`, x and y in 0..1 from the top left.
inline engine::Texture2D Paint(int width, int height, const std::function<engine::Color(float, float)>& shade) {
  engine::Texture2D texture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) texture.SetPixel(x, y, shade((x + 0.5f) / width, (y + 0.5f) / height));
  return texture;
}

inline bool WritePng(const char* tool, const std::filesystem::path& path, const engine::Texture2D& texture) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::string error;
  if (!engine::WriteFileAtomic(path, texture.EncodeToPNG(), &error)) {
    std::fprintf(stderr, "%s: %s: %s\n", tool, path.string().c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace art
