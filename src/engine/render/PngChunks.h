#pragma once
// PngChunks: the chunk walk of a PNG file, checking what the decoder does
// not. The decoder reads a chunk's bytes without its checksum, so a picture
// damaged on its way (a flipped byte in its pixels or its header) decodes to
// something, and a copy made of it would be kept as good. Each chunk's CRC
// (zlib's crc32 over its type and data) is checked here, up to the closing
// IEND chunk; what follows IEND is not part of the picture and is ignored.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class PngChunks {
 public:
  PngChunks() = delete;

  // Whether the bytes begin with the PNG signature.
  static bool IsPng(std::span<const uint8_t> bytes);
  // Empty when every chunk up to IEND is whole and matches its CRC; else the
  // first fault: "bad CRC in chunk <type>", or "the data ends early" for a
  // file cut before its IEND (or whose chunk length runs past its end).
  static std::string Check(std::span<const uint8_t> bytes);
};

}  // namespace engine
