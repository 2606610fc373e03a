#pragma once
// AudioClip: a decoded sound, kept whole in memory as interleaved float PCM
// at its own frequency (the mixer resamples while playing). A clip never
// changes after it is made, so the audio thread reads it without a lock;
// clips are shared (std::shared_ptr) by whoever plays or holds them.
//
// Files load from WAV (through SDL), OGG Vorbis (stb_vorbis) or MP3
// (libmpg123); the format is found from the first bytes, never from the file
// name. A damaged or unknown file gives no clip and an error text, and logs
// an error line; it never crashes.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClipLoadOperation;

class AudioClip {
 public:
  // A generated clip of `samples` frames; `data` holds samples * channels
  // interleaved floats (missing ones are silence). Returns null (and logs) for
  // a channel count outside 1..8, a frequency outside 1000..384000 Hz or no
  // samples.
  static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency,
                                           std::span<const float> data = {});
  // Decodes a file; the clip is named after the file without its extension.
  static std::shared_ptr<AudioClip> LoadFromFile(const std::string& path, std::string* error = nullptr);
  // Decodes bytes; `nameHint` becomes the clip's name.
  static std::shared_ptr<AudioClip> LoadFromMemory(std::span<const uint8_t> bytes, std::string nameHint,
                                                   std::string* error = nullptr);
  // Reads and decodes the file on a worker thread of the current world; the
  // operation completes on the main thread at the start of a later frame.
  // Without a world it decodes at once and returns a completed operation.
  static std::shared_ptr<AudioClipLoadOperation> LoadAsync(std::string path);
  // Decodes bytes already in memory (a downloaded MP3) on the same worker;
  // the clip is named `nameHint`. Completes like LoadAsync.
  static std::shared_ptr<AudioClipLoadOperation> LoadFromMemoryAsync(std::vector<uint8_t> bytes, std::string nameHint);

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  // Length in seconds.
  float length() const { return frequency_ > 0 ? float(double(samples_) / frequency_) : 0.0f; }
  double lengthAsDouble() const { return frequency_ > 0 ? double(samples_) / frequency_ : 0.0; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Frames per channel.
  int samples() const { return samples_; }

  // Copies interleaved samples starting at frame `offsetSamples` into `out`
  // (whole frames: out.size() / channels of them). A read past the end wraps
  // to the start, so looping material can be read in one go. False (and
  // nothing written) for an offset outside the clip.
  bool GetData(std::span<float> out, int offsetSamples) const;

  // The interleaved samples (samples() * channels()), for the mixer.
  const float* data() const { return data_.data(); }

  // LoadFromFile without the log line: safe on any thread (the decode worker).
  static std::shared_ptr<AudioClip> DecodeFile(const std::string& path, std::string* error);
  // LoadFromMemory without the log line: safe on any thread.
  static std::shared_ptr<AudioClip> DecodeMemory(std::span<const uint8_t> bytes, std::string name, std::string* error);

 private:
  AudioClip(std::string name, int channels, int frequency, std::vector<float> data);
  static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, std::string name, std::string* error);

  std::string name_;
  int channels_ = 0;
  int frequency_ = 0;
  int samples_ = 0;
  std::vector<float> data_;
};

}  // namespace engine
