// GameController: the slots whose behaviour belongs to later work (touch
// false, none or the field its behaviour names; the frame loop, the set-up
// and the note box already call them.
#include "gameplay/GameController.h"

#include "gameplay/BoxBase.h"
#include "ui/ImageAnimate.h"

bool GameController::isTriggerPerfect(BoxBase* /*box*/) { return false; }
std::vector<engine::Ref<ImageAnimate>> GameController::GetListTouchEffect() { return listTouchEffect; }
HitRating GameController::JudgeHit(BoxBase* /*box*/) { return HitRating::BAD; }
void GameController::OnBoxTriggerPrefectLine(BoxBase* /*box*/) {}
void GameController::HandleLongTouch(BoxBase* /*box*/, int /*lane*/, engine::Vec3 /*point*/) {}
void GameController::HandleTouchEnd(BoxBase* /*box*/, int /*lane*/) {}
TextScoreBonusEffect* GameController::TakeRatingEffect() { return nullptr; }
HitRating GameController::PlayBoxTouchedEffectText(BoxBase* /*box*/) { return HitRating::BAD; }
bool GameController::IsTouchEffectReversed(BoxBase* /*box*/) { return false; }
void GameController::addTouchEffect(BoxBase* /*box*/, engine::Vec3 /*position*/, int /*lane*/,
                                    engine::GameObject* /*effect*/) {}
void GameController::OnTouchedBox(BoxBase* /*box*/) {}
