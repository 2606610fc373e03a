// GameController: the slots whose behaviour belongs to later work (touch
// input, judging, scoring, health, chart events). Until it lands each does nothing, or answers
// false, none or the field its behaviour names; the frame loop, the set-up
// and the note box already call them.
#include "gameplay/GameController.h"

#include "gameplay/BoxBase.h"
#include "ui/ImageAnimate.h"

void GameController::SkipAnimation() {}
void GameController::HandleTouch() {}
void GameController::HandleMissNote(BoxBase* /*box*/) {}
void GameController::updateScore(int /*points*/) {}
void GameController::ChangeTapArea(engine::GameObject* /*tapArea*/) {}
void GameController::MissPressButton(int /*lane*/, bool /*isPlayer*/) {}
bool GameController::isTriggerPerfect(BoxBase* /*box*/) { return false; }
bool GameController::IsTouchOnBox(engine::Vec3 /*point*/, BoxBase* /*box*/, bool /*downToUp*/, bool /*strict*/) {
  return false;
}
std::vector<engine::Ref<ImageAnimate>> GameController::GetListTouchEffect() { return listTouchEffect; }
void GameController::TruePressButton(bool /*isPlayer*/) {}
bool GameController::IsBoxTouchLine(BoxBase* /*box*/) { return false; }
HitRating GameController::JudgeHit(BoxBase* /*box*/) { return HitRating::BAD; }
void GameController::OnBoxTriggerPrefectLine(BoxBase* /*box*/) {}
void GameController::PlayTouchAnim(int /*lane*/, bool /*isPlayer*/) {}
void GameController::HandleLongTouch(BoxBase* /*box*/, int /*lane*/, engine::Vec3 /*point*/) {}
void GameController::StopLoopTouchAnime(int /*lane*/, bool /*isPlayer*/) {}
bool GameController::IsTouchNearBox(engine::Vec3 /*point*/, BoxBase* /*box*/, bool /*downToUp*/, bool /*strict*/) {
  return false;
}
void GameController::HandleTouchEnd(BoxBase* /*box*/, int /*lane*/) {}
TextScoreBonusEffect* GameController::TakeRatingEffect() { return nullptr; }
void GameController::HandleEndTouchSuccessNote(BoxBase* /*box*/) {}
bool GameController::IsPressLine(float /*pressY*/, float /*lineY*/) { return false; }
HitRating GameController::PlayBoxTouchedEffectText(BoxBase* /*box*/) { return HitRating::BAD; }
std::vector<BoxBase*> GameController::GetBoxesNearPerfectArea(engine::Vec3 /*point*/, bool /*downToUp*/,
                                                              bool /*strict*/) {
  return {};
}
int GameController::GetLanePress(float /*x*/, bool /*downToUp*/) { return -1; }
void GameController::FocusObject(engine::GameObject* /*object*/) {}
void GameController::ResetHPReduceWhenPressWrongNote(Difficulty /*difficulty*/) {}
void GameController::HandleTouches(engine::Vec2 /*point*/, const std::vector<engine::Touch>& /*touches*/) {}
bool GameController::IsBoxOverLine(BoxBase* /*box*/, float /*lineY*/) { return false; }
void GameController::ApplyMiss(int /*lane*/, int /*count*/) {}
bool GameController::isTriggerEnterBottom1(BoxBase* /*box*/) { return false; }
bool GameController::isTriggerExitBottom1(BoxBase* /*box*/) { return false; }
bool GameController::isTriggerEnterTop(BoxBase* /*box*/) { return false; }
bool GameController::IsBoxPassTouchArea(BoxBase* /*box*/) { return false; }
void GameController::StartLoopTouchAnim(int /*lane*/, bool /*isPlayer*/) {}
void GameController::ResetHpReduceWhenMissNote(Difficulty /*difficulty*/) {}
bool GameController::IsTouchEffectReversed(BoxBase* /*box*/) { return false; }
bool GameController::HasPlayerNoteOnScreen() { return false; }
void GameController::HandleTouchSuccessNote(BoxBase* /*box*/) {}
void GameController::OnTapAreaChanged() {}
bool GameController::IsPointOverObjects(const std::vector<engine::Ref<engine::GameObject>>& /*objects*/,
                                        engine::Vec3 /*point*/) {
  return false;
}
bool GameController::IsUnDying() { return false; }
void GameController::PlayTouchAnimMiss(int /*lane*/, bool /*isPlayer*/) {}
void GameController::CheckFocusCharacterChange(BoxBase* /*box*/) {}
void GameController::IgnoreEventTouchNote() {}
void GameController::MissNote(int /*lane*/, int /*count*/) {}
void GameController::addTouchEffect(BoxBase* /*box*/, engine::Vec3 /*position*/, int /*lane*/,
                                    engine::GameObject* /*effect*/) {}
void GameController::TryTouchBox(BoxBase* /*box*/, int /*lane*/, engine::Vec3 /*point*/, engine::Vec2 /*screen*/) {}
void GameController::OnTouchedBox(BoxBase* /*box*/) {}
void GameController::CheckAndUpdateTapAreaButtonGroup() {}
float GameController::GetAccuracy() { return 0; }
int GameController::GetTopPercent() { return 0; }
