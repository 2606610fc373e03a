/*
 * Starts the pause panel's replay once; nothing clears isReplaying_, so the block lasts as long as
 * the panel.
 */
#include "hud/PauseGameUI.h"

#include "engine/time/Time.h"
#include "gameplay/GameplayModifiers.h"
#include "hud/HeldReplay.h"
#include "media/AudioManager2.h"

void PauseGameUI::OnBtnReplayClick() {
  engine::Time::set_timeScale(1);
  if (isReplaying_) return;
  isReplaying_ = true;
  StartCoroutine(ReplayWithDelay());
}

// Not a coroutine itself: the music and modifiers are handled during the call, before the returned
// routine is started.
engine::Routine PauseGameUI::ReplayWithDelay() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  GameplayModifiers::ClearAll();
  return ReplayAfterHeldLoad(kReplayDelaySeconds);
}
