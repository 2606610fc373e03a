#include "modes/story/KovraWeekClear.h"

#include "hud/GameResultSceneController.h"

void KovraWeekClear::OnClickContinue() {
  if (continued_) return;
  continued_ = true;
  if (GameResultSceneController* result = GameResultSceneController::ins.get()) result->OnBtnClearWeekClick();
}
