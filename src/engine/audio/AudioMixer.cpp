/*
 * Feeds the mixer core from one of two sinks: an open device pulls frames on SDL's thread, and
 * otherwise a per-frame hook renders as many frames as the world's clock has advanced. The same
 * hook collects finished voices' clips so they are freed on the main thread. Volume groups form a
 * tree whose combined gains are sent to the core again after each change.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

AudioMixer::AudioMixer(World& world) : world_(world), core_(std::make_unique<audio::MixerCore>()) {
  // The master must be the first group: index 0 stands for it in GroupIndex, and its parent of -1
  // ends every chain.
  groups_.push_back({std::string(kMasterGroup), std::string(kMasterParameter), -1, 0.0f});
  PushGroupGains();
  RestartHeadlessClock();
  scratch_.resize(size_t(audio::MixerCore::kMaxBlockFrames) * kChannels);
  // Room for every voice finishing in one frame: taking them never grows it.
  released_.reserve(audio::MixerCore::kMaxVoices);
  hookId_ = world_.AddStageHook(FrameStage::AfterTime, [this] { OnAfterTime(); });
}

AudioMixer::~AudioMixer() {
  // The hook's callback captures `this`, so it goes first. Closing the device then stops the audio
  // callbacks before core_ is destroyed.
  hookId_.reset();
  device_.Close();
}

// ---------------------------------------------------------------- sinks

void AudioMixer::RestartHeadlessClock() {
  headlessOrigin_ = world_.time().unscaledTime;
  headlessMixed_ = 0;
}

void AudioMixer::UseHeadlessSink() {
  // The device is closed before the clock changes mode, so no callback is running during the
  // switch.
  if (device_.isOpen()) device_.Close();
  core_->UseHeadlessClock();
  RestartHeadlessClock();
}

bool AudioMixer::OpenDevice(int bufferFrames) {
  // An open device is kept as it is, and the requested buffer size is then ignored.
  if (device_.isOpen()) return true;
  std::string error;
  bufferFrames = std::clamp(bufferFrames, 64, 8192);
  // The clock must be in device mode before the first callback stamps it.
  core_->UseDeviceClock(bufferFrames);
  if (!device_.Open(*core_, bufferFrames, &error)) {
    Log::Warning("AudioMixer: no audio device, mixing headless (" + error + ")");
    UseHeadlessSink();
    return false;
  }
  // The device may have chosen another buffer size, so the clock is set again with the real one.
  if (device_.bufferFrames() != bufferFrames) core_->UseDeviceClock(device_.bufferFrames());
  Log::Info("AudioMixer: audio device open (" + device_.driverName() + ", " +
            std::to_string(device_.bufferFrames()) + " frames)");
  return true;
}

void AudioMixer::OnAfterTime() {
  if (!device_.isOpen()) MixHeadless();
  core_->TakeFinished(&released_);
  released_.clear();  // clips freed here, on the main thread
}

void AudioMixer::MixHeadless() {
  const double elapsed = world_.time().unscaledTime - headlessOrigin_;
  // Works from the total elapsed time, not from each frame's step, so rounding never builds up. At
  // 48,000 Hz and 144 frames a second the totals are 333, 667 and 1000, which gives blocks of 333,
  // 334 and 333.
  int64_t due = std::llround(elapsed * kSampleRate) - headlessMixed_;
  while (due > 0) {
    // scratch_ holds one block of this size, so a long frame is mixed in several passes.
    int n = static_cast<int>(std::min<int64_t>(due, audio::MixerCore::kMaxBlockFrames));
    core_->Render(scratch_.data(), n, 0.0);
    headlessMixed_ += n;
    due -= n;
  }
}

// ---------------------------------------------------------------- groups

int AudioMixer::GroupIndex(std::string_view name) const {
  // An empty name means the master, so AddGroup with an empty parent attaches the group there.
  if (name.empty()) return 0;
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool AudioMixer::AddGroup(std::string name, std::string exposedParameter, std::string_view parent) {
  int parentIndex = GroupIndex(parent);
  bool taken = name.empty() || GroupIndex(name) >= 0 ||
               std::any_of(groups_.begin(), groups_.end(), [&](const Group& g) { return g.parameter == exposedParameter; });
  if (taken || parentIndex < 0) {
    Log::Warning("AudioMixer.AddGroup: cannot add \"" + name + "\" (" +
                 (taken ? "name or parameter taken" : "unknown parent") + ")");
    return false;
  }
  // The parent already exists, so a new group always lands at a higher index than its parent,
  // which PushGroupGains depends on.
  groups_.push_back({std::move(name), std::move(exposedParameter), parentIndex, 0.0f});
  PushGroupGains();
  return true;
}

float AudioMixer::DecibelsToLinear(float decibels) {
  // The silent floor gives exactly zero, where the formula would leave a small remainder.
  if (decibels <= kSilentDecibels) return 0.0f;
  // A change of 20 dB is a factor of ten in amplitude, so -20 dB gives 0.1.
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  for (auto& g : groups_)
    if (g.parameter == parameter) {
      // std::clamp would let NaN through, as every comparison with it is false, so NaN becomes 0
      // dB instead.
      g.decibels = std::isnan(decibels) ? 0.0f : std::clamp(decibels, kSilentDecibels, kMaxDecibels);
      PushGroupGains();
      return true;
    }
  Log::Warning("AudioMixer.SetFloat: no exposed parameter \"" + std::string(parameter) + "\"");
  return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float* decibels) const {
  for (auto& g : groups_)
    if (g.parameter == parameter) {
      if (decibels) *decibels = g.decibels;
      return true;
    }
  return false;
}

void AudioMixer::PushGroupGains() {
  // Parents are declared before their children, so one pass multiplies each
  // group's chain down from the master.
  std::vector<float> gains(groups_.size());
  for (size_t i = 0; i < groups_.size(); ++i) {
    float own = DecibelsToLinear(groups_[i].decibels);
    // A group at gain 0.5 under a master at 0.1 gets 0.05, and its own children multiply from
    // there. A silent parent silences everything below it.
    gains[i] = groups_[i].parent < 0 ? own : own * gains[size_t(groups_[i].parent)];
  }
  core_->SetGroupGains(gains);
}

// ---------------------------------------------------------------- records

void AudioMixer::RecordOneShot(OneShotRecord record) {
  // Drops the oldest record at the limit, so the list stays bounded and in order of arrival.
  if (oneShots_.size() >= kOneShotRecordLimit) oneShots_.erase(oneShots_.begin());
  oneShots_.push_back(std::move(record));
}

}  // namespace engine
