#include "engine/audio/AudioDecoders.h"

#include <cstring>

namespace engine::audio {
namespace {

bool StartsWith(std::span<const uint8_t> bytes, size_t at, const char* text) {
  size_t n = std::strlen(text);
  return bytes.size() >= at + n && std::memcmp(bytes.data() + at, text, n) == 0;
}

// An MPEG audio frame header: 11 sync bits, a version other than "reserved",
// a layer other than "reserved", a bitrate index other than "bad" and a
// sample-rate index other than "reserved".
bool LooksLikeMpegFrame(std::span<const uint8_t> b) {
  if (b.size() < 4) return false;
  if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0) return false;
  if (((b[1] >> 3) & 0x3) == 0x1) return false;
  if (((b[1] >> 1) & 0x3) == 0x0) return false;
  if ((b[2] >> 4) == 0xF) return false;
  if (((b[2] >> 2) & 0x3) == 0x3) return false;
  return true;
}

}  // namespace

AudioFileFormat DetectAudioFormat(std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) return AudioFileFormat::Wav;
  if (StartsWith(bytes, 0, "OggS")) return AudioFileFormat::Ogg;
  if (StartsWith(bytes, 0, "ID3") || LooksLikeMpegFrame(bytes)) return AudioFileFormat::Mp3;
  return AudioFileFormat::Unknown;
}

const char* AudioFileFormatName(AudioFileFormat format) {
  switch (format) {
    case AudioFileFormat::Wav: return "WAV";
    case AudioFileFormat::Ogg: return "OGG";
    case AudioFileFormat::Mp3: return "MP3";
    case AudioFileFormat::Unknown: break;
  }
  return "unknown";
}

bool DecodeAudio(std::span<const uint8_t> bytes, DecodedAudio* out, std::string* error) {
  *out = DecodedAudio{};
  bool ok = false;
  switch (DetectAudioFormat(bytes)) {
    case AudioFileFormat::Wav: ok = DecodeWav(bytes, out, error); break;
    case AudioFileFormat::Ogg: ok = DecodeOgg(bytes, out, error); break;
    case AudioFileFormat::Mp3: ok = DecodeMp3(bytes, out, error); break;
    case AudioFileFormat::Unknown:
      *error = bytes.empty() ? "empty file" : "not a WAV, OGG or MP3 file";
      return false;
  }
  if (!ok) {
    *out = DecodedAudio{};
    return false;
  }
  if (out->channels <= 0 || out->frequency <= 0 || out->samples.empty()) {
    *error = "no audio in the file";
    *out = DecodedAudio{};
    return false;
  }
  return true;
}

}  // namespace engine::audio
