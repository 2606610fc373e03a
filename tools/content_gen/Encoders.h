#pragma once
// Encoding through FFmpeg's libraries, single-threaded and bit-exact, so the
// same samples and pictures always give the same bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

// Mono samples to an MP3 stream (LAME through libavcodec, 128 kbit/s).
// False with `error` set when the encoder is missing or fails.
bool EncodeMp3(const std::vector<float>& samples, int rate, std::vector<uint8_t>& out, std::string& error);

// A test video of `seconds` at 25 frames per second, 160x96, MPEG-4 part 2
// in MP4: flat colour that moves from `from` to `to` (RGB 0..255) with a
// white bar sweeping across, so every frame differs. Written to `path`.
struct Rgb {
  int r, g, b;
};
bool EncodeVideo(const std::filesystem::path& path, double seconds, Rgb from, Rgb to, std::string& error);

}  // namespace contentgen
