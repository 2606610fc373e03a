// Ogg Vorbis through stb_vorbis. Debian's libstb-dev ships the decoder as a
// header carrying its implementation, so this file compiles it (and nothing
// else, since the implementation leaves short macros behind). Debian also
// ships a prebuilt libstb; compiling the one decoder we use keeps the module's
// link line to what it declares.
//
// The probe opens the file once for its shape and length (from the last
// page's granule position); each decoder opens it again over the same bytes
// and seeks to the sample.
//
// The decoder works inside an arena its handle owns, not through malloc: a stream
// cut inside its setup headers otherwise leaves the decoder's scratch blocks
// behind, and a stream in play never allocates. An arena too small for a
// stream's setup is doubled, up to a bound no real song needs.
#include <stb_vorbis.h>

#include <cstddef>

#include "engine/audio/AudioDecoders.h"

namespace engine::audio {
namespace {

constexpr size_t kFirstArenaBytes = 256 * 1024;
constexpr size_t kMostArenaBytes = 32 * 1024 * 1024;

// A decoder handle and the arena it lives in; closing frees nothing the
// arena does not hold, so the arena goes with the handle.
struct VorbisHandle {
  std::vector<char> arena;
  stb_vorbis* vorbis = nullptr;
};

VorbisHandle OpenMemory(const std::vector<uint8_t>& bytes, int* code) {
  VorbisHandle handle;
  for (size_t size = kFirstArenaBytes; size <= kMostArenaBytes; size *= 2) {
    handle.arena.assign(size, 0);
    const stb_vorbis_alloc alloc{handle.arena.data(), static_cast<int>(handle.arena.size())};
    handle.vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), code, &alloc);
    if (handle.vorbis || *code != VORBIS_outofmem) break;
  }
  if (!handle.vorbis) handle.arena = {};
  return handle;
}

class OggStream final : public StreamDecoder {
 public:
  explicit OggStream(VorbisHandle handle, int channels)
      : arena_(std::move(handle.arena)), vorbis_(handle.vorbis), channels_(channels) {}
  ~OggStream() override { stb_vorbis_close(vorbis_); }

  bool Seek(int64_t frame) override {
    if (frame < 0 || frame > UINT32_MAX) return false;
    return stb_vorbis_seek(vorbis_, static_cast<unsigned>(frame)) != 0;
  }

  int Read(float* out, int frames) override {
    return stb_vorbis_get_samples_float_interleaved(vorbis_, channels_, out, frames * channels_);
  }

 private:
  std::vector<char> arena_;
  stb_vorbis* vorbis_;
  int channels_;
};

}  // namespace

bool ProbeOgg(std::vector<uint8_t> bytes, EncodedAudio* out, std::string* error) {
  int code = 0;
  VorbisHandle handle = OpenMemory(bytes, &code);
  stb_vorbis* vorbis = handle.vorbis;
  if (!vorbis) {
    *error = "damaged OGG (vorbis error " + std::to_string(code) + ")";
    return false;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  const int64_t frames = stb_vorbis_stream_length_in_samples(vorbis);
  stb_vorbis_close(vorbis);
  if (info.channels <= 0 || info.sample_rate == 0) {
    *error = "damaged OGG: bad stream header";
    return false;
  }
  if (frames <= 0) {
    *error = "damaged OGG: no audio pages";
    return false;
  }
  out->format = AudioFileFormat::Ogg;
  out->bytes = std::move(bytes);
  out->channels = info.channels;
  out->frequency = static_cast<int>(info.sample_rate);
  out->frames = frames;
  return true;
}

std::unique_ptr<StreamDecoder> OpenOgg(const EncodedAudio& audio) {
  int code = 0;
  VorbisHandle handle = OpenMemory(audio.bytes, &code);
  if (!handle.vorbis) return nullptr;
  return std::make_unique<OggStream>(std::move(handle), audio.channels);
}

}  // namespace engine::audio
