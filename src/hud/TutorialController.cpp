#include "hud/TutorialController.h"

#include "gameplay/GameController.h"

void TutorialController::Start() {
  GameController* game = gameObject()->GetComponent<GameController>();
  if (!game) game = GameController::THIS.get();
  if (!game) return;
  game_ = engine::Ref<GameController>(game);
  engine::Ref<TutorialController> self(this);
  touchHandler_ = game->onTouchBox.Add([self](BoxBase* box) {
    if (self) self->OnTouchBox(box);
  });
  missHandler_ = game->onMissOrWrongTapBox.Add([self](BoxBase* box) {
    if (self) self->OnMissOrWrongTapBox(box);
  });
}

void TutorialController::OnDestroy() {
  if (!game_) return;
  game_->onTouchBox.Remove(touchHandler_);
  game_->onMissOrWrongTapBox.Remove(missHandler_);
}

void TutorialController::OnTouchBox(BoxBase* /*box*/) {}
void TutorialController::OnMissOrWrongTapBox(BoxBase* /*box*/) {}
