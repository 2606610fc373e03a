#pragma once
// AudioSource: plays a clip through the world's AudioMixer.
//
// - Play() starts the clip from the beginning, or from the position set
//   through time/timeSamples while it was stopped. Play while playing restarts.
// - time/timeSamples read the music clock while playing or paused (see
//   MixerCore: exact headless; smooth, monotonic and latency-corrected with a
//   device) and may be set while playing to seek, sample-exactly.
// - Pause() holds the place (with a device: the place last heard); UnPause()
//   resumes from it. Stop() ends the clip and the source's one-shots; time
//   goes back to 0, as it does when a clip that does not loop ends.
// - pitch scales speed and pitch together (0..8; the clip is resampled from
//   its own frequency to the output's). A looping source loops the whole clip
//   unless SetLoopRegion narrows it.
// - PlayOneShot plays another voice, at the source's volume, pitch and group
//   of that moment, which this source's Stop also ends; it is recorded in the
//   mixer's one-shot records.
// - A source plays only while active and enabled: disabling stops it, and
//   with playOnAwake set, enabling starts its clip.
// - outputAudioMixerGroup names a group of the mixer; "" (or a name the mixer
//   does not know, with a warning) is the master.
#include <memory>
#include <string>

#include "engine/audio/MixerCore.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioMixer;

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  static constexpr float kMaxPitch = 8.0f;

  AudioSource() = default;
  // A copy takes the settings, not the playback.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops the source.
  void set_clip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  void set_volume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);
  bool loop() const { return loop_; }
  void set_loop(bool loop);
  bool mute() const { return mute_; }
  void set_mute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool play) { playOnAwake_ = play; }
  const std::string& outputAudioMixerGroup() const { return group_; }
  void set_outputAudioMixerGroup(std::string group);
  // Loops [startSample, endSample) of the clip; an invalid region is the whole clip.
  void SetLoopRegion(int startSample, int endSample);

  // Playback position in seconds of the clip.
  float time() const { return static_cast<float>(timeAsDouble()); }
  double timeAsDouble() const;
  void set_time(float seconds) { SetTime(double(seconds)); }
  void SetTime(double seconds);
  int timeSamples() const;
  void set_timeSamples(int samples);
  bool isPlaying() const;
  // isPlaying, or a one-shot of this source still sounding (a pool of effect
  // sources asks this to find a free one).
  bool isSounding() const;

  void Play();
  // Starts at AudioMixer::dspTime() == dspTime (sample-exact).
  void PlayScheduled(double dspTime);
  // Ends playback at AudioMixer::dspTime() == dspTime.
  void SetScheduledEndTime(double dspTime);
  void Pause();
  void UnPause();
  void Stop();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // Moves a gain envelope (on top of volume) to `gain` over `seconds`;
  // with stopWhenDone the source stops when it gets there (a fade-out).
  void FadeTo(float gain, float seconds, bool stopWhenDone = false);

  // The last `count` samples (at most 8192) this source, one-shots included,
  // put into the mix on `channel` (0 left, 1 right), oldest first. Silence
  // when it has played nothing. False for a bad count or channel.
  bool GetOutputData(float* samples, int count, int channel) const;
  // Makes the record of this source's output that every play feeds, which
  // the first play would otherwise make: a source made before a stretch
  // that must not allocate then plays without the heap.
  void PrepareOutput() { EnsureTap(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioMixer* mixer() const;
  bool CanPlay(const char* what) const;
  audio::TapId EnsureTap();
  int ResolveGroup() const;
  float EffectiveGain() const { return mute_ ? 0.0f : volume_; }
  audio::VoiceStatus Status() const;
  void StartVoice(int64_t startAt);
  void SeekTo(double clipFrame);
  void Release();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  std::string group_;
  int loopStart_ = 0;
  int loopEnd_ = -1;

  audio::VoiceId voice_ = 0;
  audio::TapId tap_ = 0;
  double startFrame_ = 0;  // where Play starts (set through time while stopped)
};

}  // namespace engine
