// GameController: the slots whose behaviour belongs to later work (skipping
// stage animations, chart-event focus). Until it lands each does nothing;
// the frame loop and the note box already call them.
#include "gameplay/GameController.h"

void GameController::SkipAnimation() {}
void GameController::FocusObject(engine::GameObject* /*object*/) {}
void GameController::CheckFocusCharacterChange(BoxBase* /*box*/) {}
