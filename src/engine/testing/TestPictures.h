#pragma once
// TestPictures: pictures for tests of the decoders' limits. A picture of
// one colour compresses to almost nothing, so a test can hand the decoder a
// small file that describes a huge picture, as a hostile server would; and a
// PNG can be damaged in one chunk, as a bad line or disk would.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::testing {

// A greyscale PNG of `width` x `height` pixels, all one grey, encoded in
// memory (it holds one byte a pixel while encoding, not a decoded RGBA copy).
std::vector<uint8_t> OneColourPng(int width, int height);

// What DamagedPng changes in a chunk: its stored CRC, or one byte of its data
// (the CRC left as it was, so it no longer matches).
enum class PngDamage { Crc, Data };
// `png` with its first chunk of `type` ("IHDR", "IDAT") damaged.
std::vector<uint8_t> DamagedPng(std::vector<uint8_t> png, std::string_view type, PngDamage damage);

}  // namespace engine::testing
