#pragma once
// Generated click tracks for the analyser's tests and benchmarks: short
// noise bursts with a fast decay, which is what a drum hit looks like to an
// onset detector.
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audio_test {

// Adds a click of `amplitude` at `at` seconds to interleaved `data`.
inline void AddClick(std::vector<float>& data, int channels, int frequency, double at, float amplitude = 0.8f) {
  std::mt19937 random(1234);
  std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
  const int start = int(at * frequency);
  const int length = frequency * 15 / 1000;
  for (int i = 0; i < length; ++i) {
    const size_t frame = size_t(start + i);
    if (frame * channels >= data.size()) break;
    const float v = amplitude * noise(random) * std::exp(-float(i) / (0.003f * frequency));
    for (int c = 0; c < channels; ++c) data[frame * channels + c] += v;
  }
}

// A clip of `seconds` of silence with a click at each of `clicks` (seconds).
inline std::shared_ptr<engine::AudioClip> ClickTrack(double seconds, const std::vector<double>& clicks,
                                                     int channels = 1, int frequency = 44100) {
  std::vector<float> data(size_t(seconds * frequency) * channels, 0.0f);
  for (double at : clicks) AddClick(data, channels, frequency, at);
  return engine::AudioClip::Create("clicks", int(data.size() / channels), channels, frequency, data);
}

}  // namespace audio_test
