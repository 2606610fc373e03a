/*
 * Turns a component's settings and playback calls into voices in the world mixer's core. The
 * source keeps just two handles: the id of its main voice and the id of a tap that its main voice
 * and one-shots both feed. Setters store a clamped or plain value and, while a voice id is held,
 * push it on to that voice, so a change is heard without a restart. Starting goes through CanPlay,
 * which also establishes that a mixer exists; the later unchecked uses of mixer() depend on that.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

// The voice id, tap id and start position keep their defaults: with a shared id, destroying the
// copy would stop the original's voice and release its tap. The clip itself is shared, not
// duplicated.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      group_(other.group_),
      loopStart_(other.loopStart_),
      loopEnd_(other.loopEnd_) {}

AudioSource::~AudioSource() { Release(); }

AudioMixer* AudioSource::mixer() const {
  World* w = world();
  return w ? &w->Service<AudioMixer>() : nullptr;
}

// Runs from both OnDestroy and the destructor; zeroing the ids makes the second run harmless.
// Unlike Stop it gives the tap back, and it copes with there being no world or no mixer service.
void AudioSource::Release() {
  World* w = world();
  AudioMixer* m = w ? w->FindService<AudioMixer>() : nullptr;
  if (m) {
    if (voice_) m->core().Stop(voice_);
    if (tap_) {
      m->core().StopTap(tap_);
      m->core().ReleaseTap(tap_);
    }
  }
  voice_ = 0;
  tap_ = 0;
}

bool AudioSource::CanPlay(const char* what) const {
  // Enabled on an active object is enough: a source may be started from
  // another component's Awake before its own OnEnable ran.
  if (!enabled() || !gameObject() || !gameObject()->activeInHierarchy()) {
    Log::Warning(std::string("AudioSource.") + what + ": the source on \"" +
                 (gameObject() ? gameObject()->name() : std::string()) + "\" is disabled");
    return false;
  }
  return mixer() != nullptr;
}

// Made once and kept across Stop, so later plays reuse it. mixer() is used unchecked, so the
// source must already be in a world.
audio::TapId AudioSource::EnsureTap() {
  if (!tap_) tap_ = mixer()->core().CreateTap();
  return tap_;
}

int AudioSource::ResolveGroup() const {
  int index = mixer()->GroupIndex(group_);
  if (index < 0) {
    Log::Warning("AudioSource: no mixer group \"" + group_ + "\"; playing into the master");
    return 0;
  }
  return index;
}

audio::VoiceStatus AudioSource::Status() const {
  if (!voice_) return {};
  AudioMixer* m = mixer();
  return m ? m->core().Query(voice_) : audio::VoiceStatus{};
}

// ---------------------------------------------------------------- settings

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves playback alone. For a new one, Stop comes first because it
  // also clears the saved start position, which counted frames of the old clip.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::set_volume(float volume) {
  // NaN is handled separately because std::clamp would let it through to the mixer.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (voice_) mixer()->core().SetGain(voice_, EffectiveGain());
}

void AudioSource::set_pitch(float pitch) {
  pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, kMaxPitch);
  if (voice_) mixer()->core().SetPitch(voice_, pitch_);
}

void AudioSource::set_loop(bool loop) {
  loop_ = loop;
  if (voice_) mixer()->core().SetLoop(voice_, loop_, loopStart_, loopEnd_);
}

void AudioSource::set_mute(bool mute) {
  mute_ = mute;
  if (voice_) mixer()->core().SetGain(voice_, EffectiveGain());
}

void AudioSource::set_outputAudioMixerGroup(std::string group) {
  group_ = std::move(group);
  if (voice_) mixer()->core().SetGroup(voice_, ResolveGroup());
}

void AudioSource::SetLoopRegion(int startSample, int endSample) {
  loopStart_ = startSample;
  loopEnd_ = endSample;
  if (voice_) mixer()->core().SetLoop(voice_, loop_, loopStart_, loopEnd_);
}

// ---------------------------------------------------------------- position

double AudioSource::timeAsDouble() const {
  if (!clip_) return 0;
  audio::VoiceStatus s = Status();
  // With no voice this reads the position Play would start from. StartVoice and Stop both zero it,
  // so the time falls back to 0 after the clip ends unless a new position was set.
  return (s.exists ? s.position : startFrame_) / clip_->frequency();
}

int AudioSource::timeSamples() const {
  if (!clip_) return 0;
  audio::VoiceStatus s = Status();
  return static_cast<int>(std::floor(s.exists ? s.position : startFrame_));
}

void AudioSource::SetTime(double seconds) {
  if (!clip_ || std::isnan(seconds)) return;
  // Seconds become frames at the clip's own rate, not the output's: 2 s of a 44100 Hz clip is
  // frame 88200, limited to the clip's length.
  SeekTo(std::clamp(seconds * clip_->frequency(), 0.0, double(clip_->samples())));
}

void AudioSource::set_timeSamples(int samples) {
  if (!clip_) return;
  SeekTo(std::clamp(double(samples), 0.0, double(clip_->samples())));
}

void AudioSource::SeekTo(double frame) {
  // A live voice moves; otherwise (stopped, or just ended) Play starts there.
  audio::VoiceStatus s = Status();
  if (s.playing || s.paused) {
    mixer()->core().Seek(voice_, frame);
  } else {
    startFrame_ = frame;
  }
}

bool AudioSource::isPlaying() const { return Status().playing; }

bool AudioSource::isSounding() const {
  if (isPlaying()) return true;
  // One-shot voice ids are not kept, so the tap is the only way to ask about them.
  AudioMixer* m = tap_ ? mixer() : nullptr;
  return m && m->core().TapSounding(tap_);
}

// ---------------------------------------------------------------- playback

void AudioSource::StartVoice(int64_t startAt) {
  AudioMixer& m = *mixer();
  // Ends only the main voice, not the tap, so one-shots ring on through a restart.
  if (voice_) m.core().Stop(voice_);
  audio::VoiceSettings s;
  s.clip = clip_;
  s.startFrame = startFrame_;
  s.gain = EffectiveGain();
  s.pitch = pitch_;
  s.group = ResolveGroup();
  s.loop = loop_;
  s.loopStart = loopStart_;
  s.loopEnd = loopEnd_;
  s.startAt = startAt;
  s.tap = EnsureTap();
  voice_ = m.core().Start(s);
  if (!voice_) Log::Warning("AudioSource.Play: too many voices playing");
  // The saved position serves one start; the next Play begins at 0 unless it is set again.
  startFrame_ = 0;
}

void AudioSource::Play() {
  if (!clip_) {
    Log::Warning("AudioSource.Play: no clip on \"" + (gameObject() ? gameObject()->name() : std::string()) + "\"");
    return;
  }
  if (CanPlay("Play")) StartVoice(-1);
}

void AudioSource::PlayScheduled(double dspTime) {
  if (!clip_ || !CanPlay("PlayScheduled")) return;
  // At 48 kHz, 1.5 s gives output frame 72000. The floor of 0 keeps a negative time from turning
  // into the -1 that Play passes for an unscheduled start.
  StartVoice(std::max<int64_t>(0, std::llround(dspTime * AudioMixer::kSampleRate)));
}

void AudioSource::SetScheduledEndTime(double dspTime) {
  if (voice_) mixer()->core().SetEndAt(voice_, std::max<int64_t>(0, std::llround(dspTime * AudioMixer::kSampleRate)));
}

void AudioSource::Pause() {
  if (voice_) mixer()->core().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (voice_) mixer()->core().SetPaused(voice_, false);
}

void AudioSource::Stop() {
  // A source that never played holds neither id and so never touches the mixer, which lets this
  // run without a world.
  if (voice_ || tap_) {
    AudioMixer& m = *mixer();
    if (voice_) m.core().Stop(voice_);
    if (tap_) m.core().StopTap(tap_);
  }
  voice_ = 0;
  startFrame_ = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning("AudioSource.PlayOneShot: no clip");
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  AudioMixer& m = *mixer();
  volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
  audio::VoiceSettings s;
  s.clip = clip;
  // Gain, pitch and group are fixed here, since later setter calls reach only the main voice. The
  // scale may exceed 1: volume 0.5 with scale 2 gives gain 1.
  s.gain = EffectiveGain() * volumeScale;
  s.pitch = pitch_;
  s.group = ResolveGroup();
  s.tap = EnsureTap();
  if (!m.core().Start(s)) Log::Warning("AudioSource.PlayOneShot: too many voices playing");
  // The recorded volume ignores mute, unlike the gain given to the voice.
  m.RecordOneShot({clip->name(), volumeScale, volume_ * volumeScale, gameObject()->name(), m.dspTime()});
}

void AudioSource::FadeTo(float gain, float seconds, bool stopWhenDone) {
  if (voice_) mixer()->core().Fade(voice_, std::max(0.0f, gain), std::max(0.0f, seconds), stopWhenDone);
}

bool AudioSource::GetOutputData(float* samples, int count, int channel) const {
  // Checked before the no-tap case, so a bad request fails even on a source that has never played.
  if (!samples || count <= 0 || count > audio::OutputRing::kFrames || channel < 0 ||
      channel >= AudioMixer::kChannels)
    return false;
  if (!tap_) {
    std::fill(samples, samples + count, 0.0f);
    return true;
  }
  return mixer()->core().ReadTap(tap_, samples, count, channel);
}

// ---------------------------------------------------------------- lifecycle

void AudioSource::OnEnable() {
  // Testing the clip here avoids Play's warning for a source that simply has none yet.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Release(); }

}  // namespace engine
