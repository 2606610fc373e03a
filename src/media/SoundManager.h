#pragma once
// SoundManager: the small sound singleton beside AudioManager2 (kept across
// scene changes). It switches the mixer's music on and off from the "Sound"
// setting, and plays a repeating click pattern.
//
// The mixer is the world's: the game's music goes through MusicMixerGroup,
// whose exposed parameter "Music Volume" Sounds sets (0 dB on, -80 dB off);
// effects do not go through it. "Sound" is an int in the preference store
// (1 = on, absent = on; anything else = off), read once before the first
// frame; the settings view passes later changes to Sounds itself.
//
// The click clips are set in the scene; when a scene leaves them empty they
// come from the content folder ("Audio/blip", "Audio/blop").
#include <memory>
#include <string_view>

#include "app/SingletonComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

class SoundManager : public SingletonComponent<SoundManager> {
  ENGINE_COMPONENT(SoundManager)

 public:
  static constexpr std::string_view kSoundKey = "Sound";
  static constexpr std::string_view kBlipPath = "Audio/blip";
  static constexpr std::string_view kBlopPath = "Audio/blop";
  static constexpr float kOnDecibels = 0.0f;
  static constexpr float kOffDecibels = -80.0f;

  engine::Ref<engine::AudioSource> SFX;  // replaced at creation by a new source on this object
  std::shared_ptr<engine::AudioClip> blip;
  std::shared_ptr<engine::AudioClip> blop;
  int bitCount = 0;  // place in the pattern, 0..3

  void Awake() override;
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // "Music Volume" to 0 dB when on, -80 dB when off.
  void Sounds(bool on);
  // One click as a one-shot on SFX: blip on the first of every four, else
  // blop (blip, blop, blop, blop, blip, ...).
  void BitSound();
};
