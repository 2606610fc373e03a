#pragma once
// OutputRing: the last frames a source (or the whole mix) put out, for
// GetOutputData. Indexed by the mixer's output frame count, so every ring
// lines up with the mix without keeping its own position.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::audio {

class OutputRing {
 public:
  static constexpr int kFrames = 8192;  // the longest read GetOutputData serves; a power of two
  static constexpr int64_t kMask = kFrames - 1;

  OutputRing() : samples_(size_t(kFrames) * 2, 0.0f) {}

  // Silences the frames [from, from + count) before a block adds to them.
  void Clear(int64_t from, int count) {
    for (int i = 0; i < count; ++i) {
      size_t at = Index(from + i);
      samples_[at] = samples_[at + 1] = 0.0f;
    }
  }
  void Set(int64_t frame, float left, float right) {
    size_t at = Index(frame);
    samples_[at] = left;
    samples_[at + 1] = right;
  }
  // Stereo frame `frame & kMask` is at data()[2 * (frame & kMask)], for the
  // mixer's inner loops.
  float* data() { return samples_.data(); }

  // The `count` frames of `channel` (0 left, 1 right) ending before frame
  // `end`, oldest first; frames before the first one mixed read as silence.
  void Read(int64_t end, float* out, int count, int channel) const {
    count = std::min(count, kFrames);
    for (int i = 0; i < count; ++i) {
      int64_t frame = end - count + i;
      out[i] = frame < 0 ? 0.0f : samples_[Index(frame) + size_t(channel)];
    }
  }

 private:
  static size_t Index(int64_t frame) { return size_t(frame & kMask) * 2; }  // frames are never negative here
  std::vector<float> samples_;
};

}  // namespace engine::audio
