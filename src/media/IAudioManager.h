/*
 * Purely abstract, so callers can steer music, effects and voice clips without including the class
 * that implements it.
 */
#pragma once
// IAudioManager: what screens call on the sound manager, in its declared order.
#include <string>

namespace engine {
// Declared only, since pointers to it are all this header needs.
class AudioSource;
}

class IAudioManager {
 public:
  virtual ~IAudioManager() = default;
  virtual void StopBGM() = 0;
  virtual void PauseBGM() = 0;
  virtual void Mute(bool mute) = 0;
  virtual void MusicOn(bool on) = 0;
  virtual void EffectOn(bool on) = 0;
  // Default arguments follow the static type of the call: through this interface the two defaults
  // written here apply, whatever an override declares.
  virtual void PlaySFX(const std::string& clipName, const std::string& folder = "", float volume = -1) = 0;
  virtual void PlayBGMusic(const std::string& clipName) = 0;
  virtual void SetBGMLoop(bool isLoop) = 0;
  virtual void SetAudioSourceSFXMax(int max) = 0;
  virtual void SetAudioSourceVoiceMax(int max) = 0;
  virtual void PlayVoiceClip(const std::string& clipName) = 0;
  virtual void ChangeMasterVolume(float volume) = 0;
  virtual void ChangeBGMusicVolume(float volume) = 0;
  virtual void ChangeSFXVolume(float volume) = 0;
  virtual void ChangeVoiceVolume(float volume) = 0;
  virtual bool IsMute() = 0;
  virtual engine::AudioSource* GetAudioSourceVoice() = 0;
  virtual engine::AudioSource* GetAudioSourceSFX() = 0;
};
