#pragma once
// Helpers for the audio tests: generated PCM, WAV bytes written by hand, a
// temporary folder, and ffmpeg (from Debian) to make OGG and MP3 versions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"

namespace audio_test {

// Interleaved sine, the same on every channel.
inline std::vector<float> Sine(int frames, int channels, int frequency, double hz, float amplitude = 0.5f) {
  std::vector<float> out(size_t(frames) * channels);
  for (int i = 0; i < frames; ++i) {
    float v = amplitude * float(std::sin(2 * std::numbers::pi * hz * i / frequency));
    for (int c = 0; c < channels; ++c) out[size_t(i) * channels + c] = v;
  }
  return out;
}

// Mono ramp: sample i is i * step, so an output value tells where it was read.
inline std::vector<float> Ramp(int frames, float step) {
  std::vector<float> out(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) out[size_t(i)] = float(i) * step;
  return out;
}

inline void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// A canonical RIFF/WAVE file: 16-bit PCM, or 32-bit IEEE float with `asFloat`.
inline std::vector<uint8_t> WavBytes(const std::vector<float>& samples, int channels, int frequency,
                                     bool asFloat = false) {
  const int width = asFloat ? 4 : 2;
  const uint32_t dataBytes = uint32_t(samples.size()) * width;
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(t[i]));
  };
  tag("RIFF");
  PutLE(out, 36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  PutLE(out, 16, 4);
  PutLE(out, asFloat ? 3 : 1, 2);
  PutLE(out, uint32_t(channels), 2);
  PutLE(out, uint32_t(frequency), 4);
  PutLE(out, uint32_t(frequency * channels * width), 4);
  PutLE(out, uint32_t(channels * width), 2);
  PutLE(out, uint32_t(width * 8), 2);
  tag("data");
  PutLE(out, dataBytes, 4);
  for (float s : samples) {
    if (asFloat) {
      uint32_t bits;
      std::memcpy(&bits, &s, 4);
      PutLE(out, bits, 4);
    } else {
      long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
      PutLE(out, uint32_t(int16_t(v)), 2);
    }
  }
  return out;
}

inline float Rms(const std::vector<float>& v) {
  double sum = 0;
  for (float s : v) sum += double(s) * s;
  return v.empty() ? 0.0f : float(std::sqrt(sum / v.size()));
}

// A folder under the system temp folder, removed with its contents.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("engine-audio-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    auto p = path_ / name;
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return p.string();
  }

 private:
  std::filesystem::path path_;
};

inline bool HaveFfmpeg() { return std::system("command -v ffmpeg >/dev/null 2>&1") == 0; }

// Converts with ffmpeg; the output format follows the extension of `to`.
inline bool FfmpegConvert(const std::string& from, const std::string& to, const std::string& codecArgs) {
  std::string cmd = "ffmpeg -hide_banner -loglevel error -nostdin -y -i '" + from + "' " + codecArgs + " '" + to + "'";
  return std::system(cmd.c_str()) == 0;
}

// A world with a mixer and helpers to make playing sources in it.
class AudioWorld : public ::testing::Test {
 protected:
  engine::AudioMixer& mixer() { return world_.Service<engine::AudioMixer>(); }
  engine::AudioSource* NewSource(const std::string& name, std::shared_ptr<engine::AudioClip> clip,
                                 const std::string& group = "") {
    auto* go = engine::GameObject::New(name);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->set_playOnAwake(false);
    source->set_clip(std::move(clip));
    source->set_outputAudioMixerGroup(group);
    return source;
  }
  void Run(int frames, double step = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) world_.RunFrame(step);
  }
  std::vector<float> Output(const engine::AudioSource& source, int count, int channel = 0) {
    std::vector<float> out(static_cast<size_t>(count));
    EXPECT_TRUE(source.GetOutputData(out.data(), count, channel));
    return out;
  }
  std::vector<float> MixOutput(int count, int channel = 0) {
    std::vector<float> out(static_cast<size_t>(count));
    EXPECT_TRUE(mixer().GetOutputData(out.data(), count, channel));
    return out;
  }

  engine::World world_;
};

}  // namespace audio_test
