#pragma once
// GameOverSequence: the sounds of a game-over animation, called by its
// animation events: the death sound once on the effect channel, then the
// music switched (with the channel's fade) to the loop and to the end clip.
// A clip the music channel already plays is left alone; a missing effect
// clip only logs "Not found".
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class GameOverSequence : public engine::Component {
  ENGINE_COMPONENT(GameOverSequence)

 public:
  std::shared_ptr<engine::AnimationClip> deathAnim;  // not read: the animator plays it
  std::shared_ptr<engine::AudioClip> deathSound;
  std::shared_ptr<engine::AudioClip> loopSound;
  std::shared_ptr<engine::AudioClip> endSound;

  void playDeathSound();
  void startDeathLoop();
  void endDeath();
};
