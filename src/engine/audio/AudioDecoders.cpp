/*
 * Recognises an audio file by its leading bytes and sends it to the matching probe or decoder.
 * ProbeAudio must succeed first, since OpenDecoder and DecodeWhole rely on the format, channel
 * count and frame count it fills in. DecodeWhole then drives a StreamDecoder in blocks until the
 * counted frames are read or the stream stops.
 */
#include "engine/audio/AudioDecoders.h"

#include <algorithm>
#include <cstring>

namespace engine::audio {
namespace {

// The length test comes first, so short input is a plain mismatch: "WAVE" at offset 8 needs at
// least 12 bytes.
bool StartsWith(std::span<const uint8_t> bytes, size_t at, const char* text) {
  size_t n = std::strlen(text);
  return bytes.size() >= at + n && std::memcmp(bytes.data() + at, text, n) == 0;
}

// An MPEG audio frame header: 11 sync bits, a version other than "reserved",
// a layer other than "reserved", a bitrate index other than "bad" and a
// sample-rate index other than "reserved".
bool LooksLikeMpegFrame(std::span<const uint8_t> b) {
  // The bytes FF FB 90 00 pass, for example: the sync bits are set, the version bits are 3, the
  // layer bits are 1, the bitrate index is 9 and the sample-rate index is 0.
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
  // A RIFF file holds a four-byte size after its tag, so the form type sits at offset 8. RIFF
  // files of another form are not taken as WAV.
  if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) return AudioFileFormat::Wav;
  if (StartsWith(bytes, 0, "OggS")) return AudioFileFormat::Ogg;
  // An MP3 may open with an ID3 tag instead of an audio frame, so either start counts.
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

// `out` is reset at the start and again on every failure after a probe has run, so a caller never
// sees a half-filled result. `error` must not be null.
bool ProbeAudio(std::vector<uint8_t> bytes, EncodedAudio* out, std::string* error) {
  *out = EncodedAudio{};
  bool ok = false;
  // The format is detected before any case moves the bytes away.
  switch (DetectAudioFormat(bytes)) {
    case AudioFileFormat::Wav: ok = ProbeWav(std::move(bytes), out, error); break;
    case AudioFileFormat::Ogg: ok = ProbeOgg(std::move(bytes), out, error); break;
    case AudioFileFormat::Mp3: ok = ProbeMp3(std::move(bytes), out, error); break;
    case AudioFileFormat::Unknown:
      *error = bytes.empty() ? "empty file" : "not a WAV, OGG or MP3 file";
      return false;
  }
  if (!ok) {
    *out = EncodedAudio{};
    return false;
  }
  if (out->channels <= 0 || out->frequency <= 0 || out->frames <= 0) {
    *error = "no audio in the file";
    *out = EncodedAudio{};
    return false;
  }
  // The limit counts frames, not time: its 691,200,000 frames are one hour at 192 kHz but four
  // hours at 48 kHz.
  if (out->frames > kMaxDecodedFrames) {
    *error = std::string(AudioFileFormatName(out->format)) + " too long";
    *out = EncodedAudio{};
    return false;
  }
  return true;
}

std::unique_ptr<StreamDecoder> OpenDecoder(const EncodedAudio& audio) {
  switch (audio.format) {
    case AudioFileFormat::Wav: return OpenWav(audio);
    case AudioFileFormat::Ogg: return OpenOgg(audio);
    case AudioFileFormat::Mp3: return OpenMp3(audio);
    case AudioFileFormat::Unknown: break;
  }
  return nullptr;
}

bool DecodeWhole(const EncodedAudio& audio, std::vector<float>* out, std::string* error) {
  out->clear();
  std::unique_ptr<StreamDecoder> decoder = OpenDecoder(audio);
  if (!decoder) {
    *error = std::string("cannot decode the ") + AudioFileFormatName(audio.format) + " file";
    return false;
  }
  const size_t channels = size_t(audio.channels);
  out->resize(size_t(audio.frames) * channels);
  int64_t read = 0;
  while (read < audio.frames) {
    // Blocks of at most 65,536 frames keep the count within Read's int: 100,000 frames are read as
    // 65,536 and then 34,464, unless the decoder returns fewer.
    const int want = static_cast<int>(std::min<int64_t>(audio.frames - read, 1 << 16));
    const int got = decoder->Read(out->data() + size_t(read) * channels, want);
    if (got <= 0) break;
    read += got;
  }
  // A stream that ends early keeps what was read and still succeeds; only a read of no frames at
  // all is a failure.
  out->resize(size_t(read) * channels);
  if (read == 0) {
    *error = std::string("damaged ") + AudioFileFormatName(audio.format) + ": no audio frames";
    return false;
  }
  return true;
}

}  // namespace engine::audio
