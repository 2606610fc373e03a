#pragma once
// PlaySoundClips: plays a list of clips as effects through AudioManager2, in
// order; the list is read, never changed, and empty entries are skipped.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

class PlaySoundClips {
 public:
  PlaySoundClips() = delete;

  static void AsEffects(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
};
