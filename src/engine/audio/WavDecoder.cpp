// WAV through SDL's loader, which knows PCM (8 to 32 bits), IEEE float,
// A-law, mu-law and both ADPCM flavours. It hands back little-endian
// unsigned 8-bit, signed 16/32-bit or float samples; turning those into
// floats here keeps SDL's audio converter (and its process-wide tables) out
// of the decode worker.
#include <SDL.h>

#include <cstring>

#include "engine/audio/AudioDecoders.h"

namespace engine::audio {
namespace {

template <class Convert>
void ConvertAll(const Uint8* data, size_t count, size_t width, std::vector<float>& out, Convert convert) {
  out.resize(count);
  for (size_t i = 0; i < count; ++i) out[i] = convert(data + i * width);
}

}  // namespace

bool DecodeWav(std::span<const uint8_t> bytes, DecodedAudio* out, std::string* error) {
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

  size_t width = SDL_AUDIO_BITSIZE(spec.format) / 8;
  if (spec.channels == 0 || spec.freq <= 0 || width == 0) {
    *error = "damaged WAV: bad format";
    return false;
  }
  size_t count = length / width;
  count -= count % spec.channels;
  if (count / spec.channels > static_cast<size_t>(kMaxDecodedFrames)) {
    *error = "WAV too long";
    return false;
  }
  switch (spec.format) {
    case AUDIO_U8:
      ConvertAll(buffer, count, 1, out->samples, [](const Uint8* p) { return (float(*p) - 128.0f) / 128.0f; });
      break;
    case AUDIO_S16LSB:
      ConvertAll(buffer, count, 2, out->samples, [](const Uint8* p) {
        Uint16 v;
        std::memcpy(&v, p, 2);
        return float(static_cast<Sint16>(SDL_SwapLE16(v))) / 32768.0f;
      });
      break;
    case AUDIO_S32LSB:
      ConvertAll(buffer, count, 4, out->samples, [](const Uint8* p) {
        Uint32 v;
        std::memcpy(&v, p, 4);
        return float(double(static_cast<Sint32>(SDL_SwapLE32(v))) / 2147483648.0);
      });
      break;
    case AUDIO_F32LSB:
      ConvertAll(buffer, count, 4, out->samples, [](const Uint8* p) {
        Uint32 v;
        std::memcpy(&v, p, 4);
        v = SDL_SwapLE32(v);
        float f;
        std::memcpy(&f, &v, 4);
        return f;
      });
      break;
    default:
      *error = "WAV sample format not supported";
      return false;
  }
  out->channels = spec.channels;
  out->frequency = spec.freq;
  return true;
}

}  // namespace engine::audio
