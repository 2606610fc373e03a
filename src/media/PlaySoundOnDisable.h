#pragma once
// PlaySoundOnDisable: plays every clip of its list, in order, as effects when
// its object is switched off (empty entries are skipped).
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class PlaySoundOnDisable : public engine::Component {
  ENGINE_COMPONENT(PlaySoundOnDisable)

 public:
  std::vector<std::shared_ptr<engine::AudioClip>> listAudioClip;

  void OnDisable() override;
};
