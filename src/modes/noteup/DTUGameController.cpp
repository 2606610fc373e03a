#include "modes/noteup/DTUGameController.h"

#include <string>

#include "gameplay/InterstitialGate.h"

engine::Routine DTUGameController::GoToHomeCor() {
  engine::Ref<DTUGameController> self(this);
  co_await engine::WaitForSeconds(kHomeDelaySeconds);
  if (!self) co_return;
  InterstitialGate::Then("GoToHome", [self] {
    if (self) self->ChangeScene(std::string(SCENE_MODE_SELECT));
  });
}
