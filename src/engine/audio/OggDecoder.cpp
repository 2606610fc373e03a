// Ogg Vorbis through stb_vorbis. Debian's libstb-dev ships the decoder as a
// header carrying its implementation, so this file compiles it (and nothing
// else, since the implementation leaves short macros behind). Debian also
// ships a prebuilt libstb; compiling the one decoder we use keeps the module's
// link line to what it declares.
#include <stb_vorbis.h>

#include "engine/audio/AudioDecoders.h"

namespace engine::audio {

bool DecodeOgg(std::span<const uint8_t> bytes, DecodedAudio* out, std::string* error) {
  int code = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr);
  if (!vorbis) {
    *error = "damaged OGG (vorbis error " + std::to_string(code) + ")";
    return false;
  }
  stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  if (info.channels <= 0 || info.sample_rate == 0) {
    stb_vorbis_close(vorbis);
    *error = "damaged OGG: bad stream header";
    return false;
  }
  const int channels = info.channels;
  // The stream length comes from the last page and may be wrong in a damaged
  // file, so it only sizes the first allocation.
  int64_t expected = stb_vorbis_stream_length_in_samples(vorbis);
  if (expected > 0 && expected <= kMaxDecodedFrames) out->samples.reserve(size_t(expected) * channels);

  constexpr int kChunkFrames = 4096;
  std::vector<float> chunk(size_t(kChunkFrames) * channels);
  int64_t frames = 0;
  for (;;) {
    int got = stb_vorbis_get_samples_float_interleaved(vorbis, channels, chunk.data(), static_cast<int>(chunk.size()));
    if (got <= 0) break;
    frames += got;
    if (frames > kMaxDecodedFrames) {
      stb_vorbis_close(vorbis);
      *error = "OGG too long";
      return false;
    }
    out->samples.insert(out->samples.end(), chunk.begin(), chunk.begin() + size_t(got) * channels);
  }
  stb_vorbis_close(vorbis);
  out->channels = channels;
  out->frequency = static_cast<int>(info.sample_rate);
  return true;
}

}  // namespace engine::audio
