/*
 * Encodes a flat grey PNG in memory, and flips bits in one chunk of a PNG located by its layout:
 * big-endian length, type, data, CRC.
 */
#include "engine/testing/TestPictures.h"

#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::testing {

std::vector<uint8_t> OneColourPng(int width, int height) {
  const std::vector<uint8_t> grey(size_t(width) * size_t(height), 0x80);
  std::vector<uint8_t> png;
  // It captures nothing because stb takes a plain function pointer; the output vector travels
  // through `context`.
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  };
  stbi_write_png_to_func(append, &png, width, height, 1, grey.data(), width);
  return png;
}

std::vector<uint8_t> DamagedPng(std::vector<uint8_t> png, std::string_view type, PngDamage damage) {
  const auto found = std::search(png.begin(), png.end(), type.begin(), type.end());
  // The 12 is the 8-byte signature plus the first length field, so the read at typeAt - 4 stays
  // inside the file.
  if (type.size() != 4 || found == png.end() || found - png.begin() < 12) throw std::invalid_argument("no chunk " + std::string(type));
  const size_t typeAt = size_t(found - png.begin());
  const uint8_t* l = &png[typeAt - 4];
  const size_t length = size_t(l[0]) << 24 | size_t(l[1]) << 16 | size_t(l[2]) << 8 | size_t(l[3]);
  if (damage == PngDamage::Data && length == 0) throw std::invalid_argument("chunk " + std::string(type) + " is empty");
  // For IHDR at 12 with length 13, Crc gives 29, the first CRC byte, and Data gives 22, the middle
  // of the data.
  const size_t at = damage == PngDamage::Crc ? typeAt + 4 + length : typeAt + 4 + length / 2;
  if (at >= png.size()) throw std::invalid_argument("chunk " + std::string(type) + " runs past the end");
  png[at] ^= 0x5a;
  return png;
}

}  // namespace engine::testing
