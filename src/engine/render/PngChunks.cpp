#include "engine/render/PngChunks.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Length, type and CRC around each chunk's data.
constexpr size_t kChunkFrame = 12;

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// A chunk's type as it can stand in a log line: its four letters, a byte
// that is no letter (a damaged type) as '?'.
std::string TypeName(const uint8_t* type) {
  std::string name;
  for (int i = 0; i < 4; ++i) {
    const uint8_t c = type[i];
    name += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? char(c) : '?';
  }
  return name;
}

}  // namespace

bool PngChunks::IsPng(std::span<const uint8_t> bytes) {
  return bytes.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

std::string PngChunks::Check(std::span<const uint8_t> bytes) {
  size_t at = kSignature.size();
  while (true) {
    if (bytes.size() < at || bytes.size() - at < kChunkFrame) return "the data ends early";
    const uint8_t* chunk = bytes.data() + at;
    const uint32_t length = BigEndian32(chunk);
    if (length > bytes.size() - at - kChunkFrame) return "the data ends early";
    const uint8_t* type = chunk + 4;
    const uint32_t stored = BigEndian32(type + 4 + length);
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(4 + length));
    if (crc != stored) return "bad CRC in chunk " + TypeName(type);
    if (std::equal(type, type + 4, "IEND")) return {};
    at += kChunkFrame + length;
  }
}

}  // namespace engine
