#pragma once
// Helpers of the audio and video tests: reading what the mixer put out,
// and small clips made in memory.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/testing/HeadlessEngine.h"

#include <chrono>
#include <functional>
#include <thread>

namespace mediatest {

inline engine::AudioMixer& Mixer() { return engine::World::Current()->Service<engine::AudioMixer>(); }

// The last `count` mixed samples of the left channel (count <= 8192).
inline std::vector<float> RecentOutput(int count) {
  std::vector<float> out(size_t(count), 0.0f);
  Mixer().GetOutputData(out.data(), count, 0);
  return out;
}

inline double Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size()));
}

// Power of one frequency in a block (Goertzel), normalised by the length.
inline double ToneLevel(const std::vector<float>& samples, double hz, int rate = engine::AudioMixer::kSampleRate) {
  const double w = 2 * 3.14159265358979323846 * hz / rate;
  double s1 = 0, s2 = 0;
  for (float x : samples) {
    double s = x + 2 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
  return std::sqrt(std::max(0.0, power)) / double(samples.size());
}

// A mono tone of `seconds` at `hz` (0: silence), 48 kHz.
inline std::shared_ptr<engine::AudioClip> Tone(const std::string& name, double seconds, double hz = 220,
                                               float level = 0.5f) {
  const int rate = 48000;
  std::vector<float> data(size_t(seconds * rate));
  for (size_t i = 0; i < data.size(); ++i)
    data[i] = hz > 0 ? level * float(std::sin(2 * 3.14159265358979323846 * hz * double(i) / rate)) : 0.0f;
  return engine::AudioClip::Create(name, int(data.size()), 1, rate, data);
}

// Runs frames until `done` holds, letting the clip decoder (a worker
// thread) catch up between frames; false after `maxFrames`. Only the wait is
// in real time: what the test checks happens on the virtual clock.
inline bool RunUntilDecoded(engine::testing::HeadlessEngine& app, const std::function<bool()>& done,
                            int maxFrames = 3000) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    app.RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

}  // namespace mediatest
