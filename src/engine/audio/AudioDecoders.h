#pragma once
// Decoding of whole audio files into interleaved float PCM. Internal to the
// audio module: AudioClip is the public face. Every decoder is safe to run on
// a worker thread (no logging, no shared state) and reports damage as an
// error text instead of failing hard.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

struct DecodedAudio {
  std::vector<float> samples;  // interleaved, frames * channels
  int channels = 0;
  int frequency = 0;
};

enum class AudioFileFormat { Unknown, Wav, Ogg, Mp3 };

// Decoded clips longer than this are refused: a damaged header must not make
// a decoder allocate without bound.
inline constexpr int64_t kMaxDecodedFrames = int64_t(60) * 60 * 192000;  // an hour at 192 kHz

// Recognises a file by its first bytes, never by its name.
AudioFileFormat DetectAudioFormat(std::span<const uint8_t> bytes);
const char* AudioFileFormatName(AudioFileFormat format);

bool DecodeWav(std::span<const uint8_t> bytes, DecodedAudio* out, std::string* error);
bool DecodeOgg(std::span<const uint8_t> bytes, DecodedAudio* out, std::string* error);
bool DecodeMp3(std::span<const uint8_t> bytes, DecodedAudio* out, std::string* error);

// Detects the format and runs its decoder; checks the result is usable.
bool DecodeAudio(std::span<const uint8_t> bytes, DecodedAudio* out, std::string* error);

}  // namespace engine::audio
