#pragma once
// AudioMixer: the per-world audio service. It owns the voices (in a
// MixerCore), the output groups and the sink that pulls the mix:
//
//   - headless (the default): an AfterTime stage hook mixes, each frame,
//     exactly the frames the frame's unscaled time covers (counted from the
//     world's unscaled clock, so nothing drifts), and keeps the result for
//     GetOutputData. Sources' clocks are exact on the virtual clock.
//   - device: OpenDevice() starts SDL's audio output, which pulls the mix on
//     SDL's audio thread. If the device cannot open, a warning is logged and
//     the headless sink stays.
//
// Output is float stereo at 48 kHz. Groups form a tree under "Master"; each
// is declared with the name of its exposed parameter, a volume in dB
// (0 dB is full, -80 dB and below is silent, +20 dB at most). A source with
// no group, or an unknown one, plays into the master.
//
// The mixer also keeps a record of the one-shots played (the last
// kOneShotRecordLimit), which tests read.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerCore.h"
#include "engine/core/World.h"

namespace engine {

struct OneShotRecord {
  std::string clipName;
  float volumeScale = 1;  // as passed to PlayOneShot
  float volume = 1;       // the source's volume times the scale
  std::string sourceName; // the playing object's name
  double dspTime = 0;     // AudioMixer::dspTime() when played
};

class AudioMixer : public WorldService {
 public:
  static constexpr int kSampleRate = audio::kOutputRate;
  static constexpr int kChannels = audio::kOutputChannels;
  static constexpr std::string_view kMasterGroup = "Master";
  static constexpr std::string_view kMasterParameter = "Master Volume";
  static constexpr float kSilentDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;
  static constexpr size_t kOneShotRecordLimit = 4096;

  explicit AudioMixer(World& world);
  ~AudioMixer() override;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // --- sinks ------------------------------------------------------------------
  // Closes the device, if open, and mixes with the virtual clock again.
  void UseHeadlessSink();
  // Opens SDL's audio output. False (headless kept, warning logged) on failure.
  bool OpenDevice(int bufferFrames = audio::AudioDevice::kDefaultBufferFrames);
  bool usingDevice() const { return device_.isOpen(); }
  // The device buffer in frames (the latency the clock allows for); 0 headless.
  int deviceBufferFrames() const { return device_.bufferFrames(); }

  // --- groups -----------------------------------------------------------------
  // Declares group `name` under `parent` with its exposed volume parameter
  // (starting at 0 dB). False, with a warning, if the name or parameter is
  // taken or the parent is unknown.
  bool AddGroup(std::string name, std::string exposedParameter, std::string_view parent = kMasterGroup);
  bool HasGroup(std::string_view name) const { return GroupIndex(name) >= 0; }
  // Index of a group; "" is the master; -1 if unknown.
  int GroupIndex(std::string_view name) const;
  // Sets an exposed parameter in dB (clamped to -80..+20). False if unknown.
  bool SetFloat(std::string_view parameter, float decibels);
  bool GetFloat(std::string_view parameter, float* decibels) const;
  static float DecibelsToLinear(float decibels);

  // --- output -----------------------------------------------------------------
  // Seconds of output mixed so far (scheduling time for PlayScheduled).
  double dspTime() const { return double(core_->mixedFrames()) / kSampleRate; }
  int64_t mixedFrames() const { return core_->mixedFrames(); }
  // The last `count` mixed samples of `channel` (0 left, 1 right), oldest
  // first; count at most 8192. False for a bad count or channel.
  bool GetOutputData(float* samples, int count, int channel) const {
    return core_->ReadMix(samples, count, channel);
  }

  // --- one-shot records ---------------------------------------------------------
  const std::vector<OneShotRecord>& oneShots() const { return oneShots_; }
  void ClearOneShotRecords() { oneShots_.clear(); }
  void RecordOneShot(OneShotRecord record);

  // The voices, for AudioSource.
  audio::MixerCore& core() { return *core_; }

 private:
  struct Group {
    std::string name;
    std::string parameter;
    int parent;  // -1 for the master
    float decibels = 0;
  };
  void OnAfterTime();
  void MixHeadless();
  void PushGroupGains();
  void RestartHeadlessClock();

  World& world_;
  Subscription hookId_;
  std::unique_ptr<audio::MixerCore> core_;
  audio::AudioDevice device_;  // after core_: closed (callbacks stopped) before the core goes
  std::vector<Group> groups_;
  // Headless: the world's unscaled time the sink started at, and frames mixed since.
  double headlessOrigin_ = 0;
  int64_t headlessMixed_ = 0;
  std::vector<float> scratch_;
  std::vector<std::shared_ptr<const AudioClip>> released_;
  std::vector<OneShotRecord> oneShots_;
};

}  // namespace engine
