// Ogg Vorbis through stb_vorbis. Debian's libstb-dev ships the decoder as a
// header carrying its implementation, so this file compiles it (and nothing
// else, since the implementation leaves short macros behind). Debian also
// ships a prebuilt libstb; compiling the one decoder we use keeps the module's
// link line to what it declares.
//
// The probe opens the file once for its shape and length (from the last
// page's granule position); each decoder opens it again over the same bytes
// and seeks to the sample.
#include <stb_vorbis.h>

#include "engine/audio/AudioDecoders.h"

namespace engine::audio {
namespace {

stb_vorbis* OpenMemory(const std::vector<uint8_t>& bytes, int* code) {
  return stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), code, nullptr);
}

class OggStream final : public StreamDecoder {
 public:
  OggStream(stb_vorbis* vorbis, int channels) : vorbis_(vorbis), channels_(channels) {}
  ~OggStream() override { stb_vorbis_close(vorbis_); }

  bool Seek(int64_t frame) override {
    if (frame < 0 || frame > UINT32_MAX) return false;
    return stb_vorbis_seek(vorbis_, static_cast<unsigned>(frame)) != 0;
  }

  int Read(float* out, int frames) override {
    return stb_vorbis_get_samples_float_interleaved(vorbis_, channels_, out, frames * channels_);
  }

 private:
  stb_vorbis* vorbis_;
  int channels_;
};

}  // namespace

bool ProbeOgg(std::vector<uint8_t> bytes, EncodedAudio* out, std::string* error) {
  int code = 0;
  stb_vorbis* vorbis = OpenMemory(bytes, &code);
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
  stb_vorbis* vorbis = OpenMemory(audio.bytes, &code);
  if (!vorbis) return nullptr;
  return std::make_unique<OggStream>(vorbis, audio.channels);
}

}  // namespace engine::audio
