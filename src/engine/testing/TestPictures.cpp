#include "engine/testing/TestPictures.h"

#include <stb_image_write.h>

namespace engine::testing {

std::vector<uint8_t> OneColourPng(int width, int height) {
  const std::vector<uint8_t> grey(size_t(width) * size_t(height), 0x80);
  std::vector<uint8_t> png;
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  };
  stbi_write_png_to_func(append, &png, width, height, 1, grey.data(), width);
  return png;
}

}  // namespace engine::testing
