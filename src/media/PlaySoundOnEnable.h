#pragma once
// PlaySoundOnEnable: plays its clips, in list order, each time its object is
// switched on - after `timeDelay` seconds of game time when above 0 (frozen
// at time scale 0; each enabling starts its own wait, not cancelled). A clip
// longer than 10 s starts as music (AudioManager2::PlayBGMusic with fade);
// any other clip, exactly 10 s included, plays as an effect. An empty entry
// plays nothing and the others still play.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class PlaySoundOnEnable : public engine::Component {
  ENGINE_COMPONENT(PlaySoundOnEnable)

 public:
  static constexpr float kMusicLongerThan = 10.0f;

  std::vector<std::shared_ptr<engine::AudioClip>> listAudioClip;
  float timeDelay = 0;

  void OnEnable() override;
  void PlayAll();
};
