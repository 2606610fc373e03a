/*
 * Mixes the voices into one stereo stream and answers where each of them is heard. mixed_, the
 * count of output frames so far, is the common time line: scheduled starts and ends, the tap and
 * mix records and the clock anchors are expressed in it. Render advances it block by block, while
 * the control methods change voices between buffers under the same mutex. Voices that end are only
 * marked finished and hold their slot until TakeFinished, Stop or StopTap removes them.
 */
#include "engine/audio/MixerCore.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// Room for every voice the mixer takes, so starting one never grows the list.
MixerCore::MixerCore() { voices_.reserve(kMaxVoices); }
MixerCore::~MixerCore() = default;

double MixerCore::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---------------------------------------------------------------- sink side

void MixerCore::Render(float* out, int frames, double stampSeconds) {
  std::lock_guard lock(mutex_);
  // Stamped once per buffer, before mixed_ moves, so the pair says which frame the callback began
  // with.
  if (deviceClock_) clock_.OnCallback(stampSeconds, mixed_);
  while (frames > 0) {
    int n = std::min(frames, kMaxBlockFrames);
    RenderBlock(out, n);
    out += size_t(n) * kOutputChannels;
    frames -= n;
  }
}

void MixerCore::RenderBlock(float* out, int frames) {
  std::fill(out, out + size_t(frames) * kOutputChannels, 0.0f);
  // Voices add into their tap, so the block's stretch of each ring has to be zeroed first.
  for (auto& tap : taps_) tap->ring.Clear(mixed_, frames);
  for (auto& v : voices_) {
    float groupGain = v.group >= 0 && size_t(v.group) < groupGains_.size() ? groupGains_[size_t(v.group)] : 1.0f;
    v.Render(out, frames, mixed_, groupGain);
  }
  for (int i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  // The mix record holds the clamped output; the taps keep what the voices added before clamping.
  for (int i = 0; i < frames; ++i) mix_.Set(mixed_ + i, out[2 * i], out[2 * i + 1]);
  mixed_ += frames;
}

void MixerCore::UseHeadlessClock() {
  std::lock_guard lock(mutex_);
  deviceClock_ = false;
  latencyFrames_ = 0;
  for (auto& v : voices_) v.anchored = false;
}

void MixerCore::UseDeviceClock(int bufferFrames) {
  std::lock_guard lock(mutex_);
  deviceClock_ = true;
  latencyFrames_ = bufferFrames;
  clock_.Reset(kOutputRate, bufferFrames);
  for (auto& v : voices_) {
    v.anchored = false;
    // Reads under the device clock must not fall behind the position already reached here.
    v.floor = v.lastReported = v.unwrapped();
  }
}

int64_t MixerCore::mixedFrames() const {
  std::lock_guard lock(mutex_);
  return mixed_;
}

// ---------------------------------------------------------------- voices

MixerVoice* MixerCore::Find(VoiceId id) {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

MixerCore::Tap* MixerCore::FindTap(TapId id) const {
  for (auto& t : taps_)
    if (t->id == id) return t.get();
  return nullptr;
}

VoiceId MixerCore::Start(const VoiceSettings& s) {
  if (!s.clip || s.clip->samples() <= 0) return 0;
  MixerVoice v;
  // Built before the lock is taken, as SetClip may open a decoder. The order matters: SetLoop
  // checks its bounds against the clip's length, and SeekTo wraps by the loop.
  v.SetClip(s.clip);
  v.SetPitch(s.pitch);
  v.gain = s.gain;
  v.group = s.group;
  v.SetLoop(s.loop, s.loopStart, s.loopEnd < 0 ? v.frames : s.loopEnd);
  v.SeekTo(s.startFrame);
  v.startAt = s.startAt;
  v.endAt = s.endAt;
  std::lock_guard lock(mutex_);
  if (voices_.size() >= kMaxVoices) return 0;
  v.id = nextVoice_++;
  // 0 means no voice, so the counter skips it when it overflows.
  if (nextVoice_ == 0) nextVoice_ = 1;
  Tap* tap = s.tap ? FindTap(s.tap) : nullptr;
  v.tap = tap ? &tap->ring : nullptr;
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void MixerCore::Stop(VoiceId id) {
  std::shared_ptr<const AudioClip> released;  // freed after the lock is let go
  std::lock_guard lock(mutex_);
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const MixerVoice& v) { return v.id == id; });
  if (it == voices_.end()) return;
  // The clip also has to outlive the reader that erase destroys with the voice.
  released = std::move(it->clip);
  voices_.erase(it);
}

void MixerCore::StopTap(TapId tap) {
  std::vector<std::shared_ptr<const AudioClip>> released;
  std::lock_guard lock(mutex_);
  Tap* t = FindTap(tap);
  if (!t) return;
  for (auto& v : voices_)
    if (v.tap == &t->ring) released.push_back(std::move(v.clip));
  std::erase_if(voices_, [&](const MixerVoice& v) { return v.tap == &t->ring; });
}

bool MixerCore::TapSounding(TapId tap) const {
  std::lock_guard lock(mutex_);
  Tap* t = FindTap(tap);
  if (!t) return false;
  for (const auto& v : voices_)
    if (v.tap == &t->ring && !v.finished && !v.paused) return true;
  return false;
}

void MixerCore::SetPaused(VoiceId id, bool paused) {
  std::lock_guard lock(mutex_);
  MixerVoice* v = Find(id);
  if (!v || v->paused == paused) return;
  // Must come before the flag is set, because ClockPosition returns pos for a paused voice.
  if (paused && deviceClock_) {
    // Resume from what was heard, not from what was mixed ahead of it.
    v->SeekTo(ClockPosition(*v));
  }
  v->paused = paused;
  v->anchored = false;
}

void MixerCore::Seek(VoiceId id, double clipFrame) {
  std::lock_guard lock(mutex_);
  if (MixerVoice* v = Find(id)) {
    v->SeekTo(clipFrame);
    // A seek to the end finishes a voice that does not loop at once, with no further block needed.
    if (!v->loop && v->pos >= double(v->frames)) v->finished = true;
  }
}

void MixerCore::SetGain(VoiceId id, float gain) {
  std::lock_guard lock(mutex_);
  if (MixerVoice* v = Find(id)) v->gain = std::max(0.0f, gain);
}

void MixerCore::SetPitch(VoiceId id, float pitch) {
  std::lock_guard lock(mutex_);
  if (MixerVoice* v = Find(id)) v->SetPitch(pitch);
}

void MixerCore::SetLoop(VoiceId id, bool loop, int64_t loopStart, int64_t loopEnd) {
  std::lock_guard lock(mutex_);
  if (MixerVoice* v = Find(id)) v->SetLoop(loop, loopStart, loopEnd < 0 ? v->frames : loopEnd);
}

void MixerCore::SetGroup(VoiceId id, int group) {
  std::lock_guard lock(mutex_);
  if (MixerVoice* v = Find(id)) v->group = group;
}

void MixerCore::SetEndAt(VoiceId id, int64_t outputFrame) {
  std::lock_guard lock(mutex_);
  if (MixerVoice* v = Find(id)) v->endAt = outputFrame;
}

void MixerCore::Fade(VoiceId id, float target, double seconds, bool stopWhenDone) {
  std::lock_guard lock(mutex_);
  // Fades count output frames, so pitch does not change their length: 0.5 s is 24000 frames.
  if (MixerVoice* v = Find(id)) v->StartFade(target, static_cast<int64_t>(seconds * kOutputRate), stopWhenDone);
}

// Works in unwrapped frames, which run on across loop seams, so the clamps can compare them; Wrap
// folds the result back last. With a latency of 512, a clock at 4864, an anchor of 10000 at output
// frame 4096 and a rate of 0.5, heard is 4352 and the estimate 10128.
double MixerCore::ClockPosition(MixerVoice& v) {
  if (!deviceClock_ || v.paused || !v.anchored) return v.pos;
  double heard = clock_.FrameAt(Now()) - latencyFrames_;
  double u = v.anchorUnwrapped + (heard - v.anchorFrame) * v.anchorRate;
  u = std::min(u, v.unwrapped());
  // Applied after the upper bound, so when the two disagree the read holds still and does not step
  // back.
  u = std::max({u, v.floor, v.lastReported});
  v.lastReported = u;
  return v.Wrap(u);
}

VoiceStatus MixerCore::Query(VoiceId id) {
  std::lock_guard lock(mutex_);
  MixerVoice* v = Find(id);
  if (!v) return {};
  VoiceStatus s;
  s.exists = true;
  s.paused = v->paused;
  s.playing = !v->paused && !v->finished;
  s.position = v->finished ? 0.0 : ClockPosition(*v);
  return s;
}

void MixerCore::TakeFinished(std::vector<std::shared_ptr<const AudioClip>>* released) {
  std::lock_guard lock(mutex_);
  for (auto& v : voices_)
    if (v.finished) released->push_back(std::move(v.clip));
  std::erase_if(voices_, [](const MixerVoice& v) { return v.finished; });
}

void MixerCore::SetGroupGains(std::span<const float> gains) {
  std::vector<float> copy(gains.begin(), gains.end());
  std::lock_guard lock(mutex_);
  // The old gains end up in `copy`, which was declared before the lock and so is freed after it is
  // let go.
  groupGains_.swap(copy);
}

// ---------------------------------------------------------------- output records

TapId MixerCore::CreateTap() {
  auto tap = std::make_unique<Tap>();
  std::lock_guard lock(mutex_);
  tap->id = nextTap_++;
  if (nextTap_ == 0) nextTap_ = 1;
  // Each tap is allocated by itself, so its ring keeps its address, which voices hold, as taps_
  // grows.
  taps_.push_back(std::move(tap));
  return taps_.back()->id;
}

void MixerCore::ReleaseTap(TapId id) {
  std::unique_ptr<Tap> released;
  std::lock_guard lock(mutex_);
  auto it = std::find_if(taps_.begin(), taps_.end(), [id](const auto& t) { return t->id == id; });
  if (it == taps_.end()) return;
  // Voices recording here play on, but must drop the pointer before the ring is freed.
  for (auto& v : voices_)
    if (v.tap == &(*it)->ring) v.tap = nullptr;
  released = std::move(*it);
  taps_.erase(it);
}

bool MixerCore::ReadTap(TapId id, float* out, int count, int channel) const {
  // Checked before locking; when false is returned, `out` is left untouched.
  if (!out || count <= 0 || count > OutputRing::kFrames || channel < 0 || channel >= kOutputChannels) return false;
  std::lock_guard lock(mutex_);
  Tap* t = FindTap(id);
  if (!t) return false;
  t->ring.Read(mixed_, out, count, channel);
  return true;
}

bool MixerCore::ReadMix(float* out, int count, int channel) const {
  if (!out || count <= 0 || count > OutputRing::kFrames || channel < 0 || channel >= kOutputChannels) return false;
  std::lock_guard lock(mutex_);
  mix_.Read(mixed_, out, count, channel);
  return true;
}

}  // namespace engine::audio
