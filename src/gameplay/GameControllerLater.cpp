// GameController: the slots whose behaviour belongs to later work (touch
// input, judging, scoring, health, pause and revival, end of song and
// results, chart events). Until it lands each does nothing, or answers
// false, none or the field its behaviour names; the frame loop, the set-up
// and the note box already call them.
#include "gameplay/GameController.h"

#include "gameplay/BoxBase.h"
#include "ui/ImageAnimate.h"

void GameController::EndGame(ChallengeResult /*result*/) {}
void GameController::SkipAnimation() {}
void GameController::HandleTouch() {}
void GameController::PauseGame() {}
void GameController::HandleMissNote(BoxBase* /*box*/) {}
void GameController::ResumeGame() {}
void GameController::updateScore(int /*points*/) {}
void GameController::NextLevel() {}
void GameController::ChangeTapArea(engine::GameObject* /*tapArea*/) {}
void GameController::MissPressButton(int /*lane*/, bool /*isPlayer*/) {}
bool GameController::IsTouchOnBox(engine::Vec3 /*point*/, BoxBase* /*box*/, bool /*downToUp*/, bool /*strict*/) {
  return false;
}
bool GameController::IsBoxTouchLine(BoxBase* /*box*/) { return false; }
void GameController::Revival(bool /*halfHealth*/) {}
void GameController::PreGameOver() {}
void GameController::PlayTouchAnim(int /*lane*/, bool /*isPlayer*/) {}
void GameController::GoToResultScreen(ChallengeResult /*result*/) {}
void GameController::StopLoopTouchAnime(int /*lane*/, bool /*isPlayer*/) {}
bool GameController::IsTouchNearBox(engine::Vec3 /*point*/, BoxBase* /*box*/, bool /*downToUp*/, bool /*strict*/) {
  return false;
}
engine::Routine GameController::PlayLoseAnimations() { co_return; }
void GameController::HandleEndTouchSuccessNote(BoxBase* /*box*/) {}
bool GameController::IsPressLine(float /*pressY*/, float /*lineY*/) { return false; }
void GameController::SetCoinBonus(ChallengeResult /*result*/) {}
std::vector<BoxBase*> GameController::GetBoxesNearPerfectArea(engine::Vec3 /*point*/, bool /*downToUp*/,
                                                              bool /*strict*/) {
  return {};
}
int GameController::GetLanePress(float /*x*/, bool /*downToUp*/) { return -1; }
void GameController::FocusObject(engine::GameObject* /*object*/) {}
void GameController::FinishSong() {}
void GameController::ResetHPReduceWhenPressWrongNote(Difficulty /*difficulty*/) {}
void GameController::HandleTouches(engine::Vec2 /*point*/, const std::vector<engine::Touch>& /*touches*/) {}
bool GameController::IsBoxOverLine(BoxBase* /*box*/, float /*lineY*/) { return false; }
void GameController::StartLoadNextLevel() {}
void GameController::ApplyMiss(int /*lane*/, int /*count*/) {}
void GameController::PushFinishedGameActivity() {}
bool GameController::isTriggerEnterBottom1(BoxBase* /*box*/) { return false; }
bool GameController::isTriggerExitBottom1(BoxBase* /*box*/) { return false; }
bool GameController::isTriggerEnterTop(BoxBase* /*box*/) { return false; }
bool GameController::IsBoxPassTouchArea(BoxBase* /*box*/) { return false; }
void GameController::StartLoopTouchAnim(int /*lane*/, bool /*isPlayer*/) {}
void GameController::ResetHpReduceWhenMissNote(Difficulty /*difficulty*/) {}
void GameController::gameOver() {}
bool GameController::HasPlayerNoteOnScreen() { return false; }
void GameController::HandleTouchSuccessNote(BoxBase* /*box*/) {}
void GameController::OnTapAreaChanged() {}
int GameController::GetCoinBonus(ChallengeResult /*result*/) { return 0; }
bool GameController::IsPointOverObjects(const std::vector<engine::Ref<engine::GameObject>>& /*objects*/,
                                        engine::Vec3 /*point*/) {
  return false;
}
bool GameController::IsUnDying() { return false; }
void GameController::PlayTouchAnimMiss(int /*lane*/, bool /*isPlayer*/) {}
void GameController::ShowGameOver() {}
void GameController::PostGameRecord() {}
void GameController::CheckFocusCharacterChange(BoxBase* /*box*/) {}
void GameController::PlayLoseSequence() {}
void GameController::IgnoreEventTouchNote() {}
void GameController::GoToHome() { LoadScene(std::string(SCENE_HOME)); }
void GameController::GoToWinResult() {}
void GameController::MissNote(int /*lane*/, int /*count*/) {}
engine::Routine GameController::GoToHomeCor() { co_return; }
engine::Routine GameController::PlayEndAnimations() { co_return; }
void GameController::TryTouchBox(BoxBase* /*box*/, int /*lane*/, engine::Vec3 /*point*/, engine::Vec2 /*screen*/) {}
void GameController::PreviousLevel() {}
void GameController::CheckAndUpdateTapAreaButtonGroup() {}
void GameController::PushFinishedRecord() { PushFinishedGameActivity(); }
