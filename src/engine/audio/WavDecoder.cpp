// WAV through SDL's loader, which knows PCM (8 to 32 bits), IEEE float,
// A-law, mu-law and both ADPCM flavours. It hands back little-endian
// unsigned 8-bit, signed 16/32-bit or float samples, which the probe keeps
// as they are (at most the size of the file's own data); the decoder turns
// the frames it is asked for into floats. Doing that here keeps SDL's audio
// converter (and its process-wide tables) out of the decode worker.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioDecoders.h"

namespace engine::audio {
namespace {

float U8(const uint8_t* p) { return (float(*p) - 128.0f) / 128.0f; }
float S16(const uint8_t* p) {
  Uint16 v;
  std::memcpy(&v, p, 2);
  return float(static_cast<Sint16>(SDL_SwapLE16(v))) / 32768.0f;
}
float S32(const uint8_t* p) {
  Uint32 v;
  std::memcpy(&v, p, 4);
  return float(double(static_cast<Sint32>(SDL_SwapLE32(v))) / 2147483648.0);
}
float F32(const uint8_t* p) {
  Uint32 v;
  std::memcpy(&v, p, 4);
  v = SDL_SwapLE32(v);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

using Convert = float (*)(const uint8_t*);

Convert ConverterFor(uint16_t format) {
  switch (format) {
    case AUDIO_U8: return U8;
    case AUDIO_S16LSB: return S16;
    case AUDIO_S32LSB: return S32;
    case AUDIO_F32LSB: return F32;
    default: return nullptr;
  }
}

class WavStream final : public StreamDecoder {
 public:
  WavStream(const EncodedAudio& audio, Convert convert)
      : audio_(audio), convert_(convert), width_(SDL_AUDIO_BITSIZE(audio.wavFormat) / 8) {}

  bool Seek(int64_t frame) override {
    if (frame < 0 || frame > audio_.frames) return false;
    at_ = frame;
    return true;
  }

  int Read(float* out, int frames) override {
    const int n = static_cast<int>(std::clamp<int64_t>(audio_.frames - at_, 0, frames));
    const size_t count = size_t(n) * size_t(audio_.channels);
    const uint8_t* from = audio_.bytes.data() + size_t(at_) * size_t(audio_.channels) * width_;
    for (size_t i = 0; i < count; ++i) out[i] = convert_(from + i * width_);
    at_ += n;
    return n;
  }

 private:
  const EncodedAudio& audio_;
  Convert convert_;
  size_t width_;
  int64_t at_ = 0;
};

}  // namespace

bool ProbeWav(std::vector<uint8_t> bytes, EncodedAudio* out, std::string* error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    *error = std::string("cannot read WAV data: ") + SDL_GetError();
    return false;
  }
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
    *error = std::string("damaged WAV: ") + SDL_GetError();
    return false;
  }
  struct Free {
    Uint8* p;
    ~Free() { SDL_FreeWAV(p); }
  } release{buffer};

  const size_t width = SDL_AUDIO_BITSIZE(spec.format) / 8;
  if (spec.channels == 0 || spec.freq <= 0 || width == 0) {
    *error = "damaged WAV: bad format";
    return false;
  }
  if (!ConverterFor(spec.format)) {
    *error = "WAV sample format not supported";
    return false;
  }
  const size_t frames = length / width / spec.channels;
  if (frames > static_cast<size_t>(kMaxDecodedFrames)) {
    *error = "WAV too long";
    return false;
  }
  out->format = AudioFileFormat::Wav;
  out->bytes.assign(buffer, buffer + frames * spec.channels * width);
  out->channels = spec.channels;
  out->frequency = spec.freq;
  out->frames = static_cast<int64_t>(frames);
  out->wavFormat = spec.format;
  return true;
}

std::unique_ptr<StreamDecoder> OpenWav(const EncodedAudio& audio) {
  Convert convert = ConverterFor(audio.wavFormat);
  if (!convert) return nullptr;
  return std::make_unique<WavStream>(audio, convert);
}

}  // namespace engine::audio
