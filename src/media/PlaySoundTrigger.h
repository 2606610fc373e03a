#pragma once
// PlaySoundTrigger: a trigger action that plays every clip of its list, in
// order, as effects (empty entries are skipped).
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "ui/DoTrigger.h"

class PlaySoundTrigger : public DoTrigger {
  ENGINE_COMPONENT(PlaySoundTrigger)

 public:
  std::vector<std::shared_ptr<engine::AudioClip>> listAudioClip;

  void Trigger() override;
};
