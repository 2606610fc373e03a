/*
 * Passes each step of the death sounds on to AudioManager2, and does nothing while that has no
 * instance.
 */
#include "hud/GameOverSequence.h"

#include "media/AudioManager2.h"

void GameOverSequence::playDeathSound() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(deathSound, "");
}

void GameOverSequence::startDeathLoop() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGMusic(loopSound, true);
}

void GameOverSequence::endDeath() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGMusic(endSound, true);
}
