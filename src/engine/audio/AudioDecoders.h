#pragma once
// Reading audio files into interleaved float PCM. Internal to the audio
// module: AudioClip is the public face. A file is first probed (its format,
// shape and exact length, without decoding it), then read through a
// StreamDecoder from any frame on: whole into memory for a short clip, or a
// window at a time for a streamed one (ClipReader). Both ways give the same
// samples, frame for frame. Every decoder is safe to run on a worker thread
// (no logging, no shared state) and reports damage as an error text instead
// of failing hard.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

enum class AudioFileFormat { Unknown, Wav, Ogg, Mp3 };

// Decoded clips longer than this are refused: a damaged header must not make
// a decoder allocate without bound.
inline constexpr int64_t kMaxDecodedFrames = int64_t(60) * 60 * 192000;  // an hour at 192 kHz

// A probed file: what its decoders read from, and the shape they give.
struct EncodedAudio {
  AudioFileFormat format = AudioFileFormat::Unknown;
  // MP3 and OGG: the file's bytes. WAV: its samples as stored (SDL's loader
  // has undone the file's own encoding), in `wavFormat`.
  std::vector<uint8_t> bytes;
  int channels = 0;
  int frequency = 0;
  int64_t frames = 0;
  uint16_t wavFormat = 0;  // an SDL_AudioFormat
  // MP3: the byte offset of every `mp3IndexStep`-th MPEG frame, from the
  // probe's scan, so a decoder seeks without scanning again.
  std::vector<int64_t> mp3Index;
  int64_t mp3IndexStep = 0;
};

// One reader of a probed file. Not shared between threads. Its Seek and Read
// allocate nothing: a streamed clip is read through one while it mixes.
class StreamDecoder {
 public:
  virtual ~StreamDecoder() = default;
  // The next Read starts at clip frame `frame` (0 .. frames); false if the
  // stream cannot go there.
  virtual bool Seek(int64_t frame) = 0;
  // Up to `frames` frames into `out` (frames * channels floats); the count
  // read, 0 at the end of the stream or on damage.
  virtual int Read(float* out, int frames) = 0;
};

// Recognises a file by its first bytes, never by its name.
AudioFileFormat DetectAudioFormat(std::span<const uint8_t> bytes);
const char* AudioFileFormatName(AudioFileFormat format);

// Detects the format and probes the file (taking its bytes); checks the
// result is usable.
bool ProbeAudio(std::vector<uint8_t> bytes, EncodedAudio* out, std::string* error);
// A decoder at frame 0; null when the file cannot be opened again.
std::unique_ptr<StreamDecoder> OpenDecoder(const EncodedAudio& audio);
// Every frame of a probed file, `out` resized to what was read (a file cut
// short gives fewer frames than the probe counted). False when nothing was.
bool DecodeWhole(const EncodedAudio& audio, std::vector<float>* out, std::string* error);

bool ProbeWav(std::vector<uint8_t> bytes, EncodedAudio* out, std::string* error);
bool ProbeOgg(std::vector<uint8_t> bytes, EncodedAudio* out, std::string* error);
bool ProbeMp3(std::vector<uint8_t> bytes, EncodedAudio* out, std::string* error);
std::unique_ptr<StreamDecoder> OpenWav(const EncodedAudio& audio);
std::unique_ptr<StreamDecoder> OpenOgg(const EncodedAudio& audio);
std::unique_ptr<StreamDecoder> OpenMp3(const EncodedAudio& audio);

}  // namespace engine::audio
