#pragma once
// AudioClip: a sound at its own frequency (the mixer resamples while
// playing), as interleaved float PCM. A short clip is decoded whole into
// memory; one longer than kStreamAboveSeconds keeps only its encoded file
// and is decoded a window at a time by each reader of it (ClipReader: a
// playing voice, an analyser), so a long song takes a few hundred
// kilobytes however long it is. Both kinds give the same samples. A clip
// never changes after it is made, so the audio thread reads it without a
// lock; clips are shared (std::shared_ptr) by whoever plays or holds them.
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

namespace audio {
struct EncodedAudio;
}

class AudioClipLoadOperation;

class AudioClip {
 public:
  // Decoded files longer than this are streamed.
  static constexpr double kStreamAboveSeconds = 8.0;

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

  // The interleaved samples (samples() * channels()) of a clip held whole;
  // null for a streamed one, which is read through an audio::ClipReader.
  const float* data() const { return streamed() ? nullptr : data_.data(); }
  bool streamed() const { return encoded_ != nullptr; }
  // The encoded file a streamed clip is read from; null for a whole one.
  const audio::EncodedAudio* encoded() const { return encoded_.get(); }

  // LoadFromFile without the log line: safe on any thread (the decode worker).
  static std::shared_ptr<AudioClip> DecodeFile(const std::string& path, std::string* error);
  // LoadFromMemory without the log line, taking the bytes: safe on any thread.
  static std::shared_ptr<AudioClip> DecodeMemory(std::vector<uint8_t> bytes, std::string name, std::string* error);

 private:
  AudioClip(std::string name, int channels, int frequency, std::vector<float> data);
  AudioClip(std::string name, std::shared_ptr<const audio::EncodedAudio> encoded);
  static std::shared_ptr<AudioClip> Decode(std::vector<uint8_t> bytes, std::string name, std::string* error);

  std::string name_;
  int channels_ = 0;
  int frequency_ = 0;
  int samples_ = 0;
  std::vector<float> data_;
  std::shared_ptr<const audio::EncodedAudio> encoded_;
};

}  // namespace engine
