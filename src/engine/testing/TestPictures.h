#pragma once
// TestPictures: pictures for tests of the decoders' size limits. A picture of
// one colour compresses to almost nothing, so a test can hand the decoder a
// small file that describes a huge picture, as a hostile server would.
#include <cstdint>
#include <vector>

namespace engine::testing {

// A greyscale PNG of `width` x `height` pixels, all one grey, encoded in
// memory (it holds one byte a pixel while encoding, not a decoded RGBA copy).
std::vector<uint8_t> OneColourPng(int width, int height);

}  // namespace engine::testing
