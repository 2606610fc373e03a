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
void GameController::PauseGame() {}
void GameController::ResumeGame() {}
void GameController::NextLevel() {}
bool GameController::isTriggerPerfect(BoxBase* /*box*/) { return false; }
std::vector<engine::Ref<ImageAnimate>> GameController::GetListTouchEffect() { return listTouchEffect; }
void GameController::Revival(bool /*halfHealth*/) {}
void GameController::PreGameOver() {}
HitRating GameController::JudgeHit(BoxBase* /*box*/) { return HitRating::BAD; }
void GameController::OnBoxTriggerPrefectLine(BoxBase* /*box*/) {}
void GameController::HandleLongTouch(BoxBase* /*box*/, int /*lane*/, engine::Vec3 /*point*/) {}
void GameController::GoToResultScreen(ChallengeResult /*result*/) {}
void GameController::HandleTouchEnd(BoxBase* /*box*/, int /*lane*/) {}
engine::Routine GameController::PlayLoseAnimations() { co_return; }
TextScoreBonusEffect* GameController::TakeRatingEffect() { return nullptr; }
void GameController::SetCoinBonus(ChallengeResult /*result*/) {}
HitRating GameController::PlayBoxTouchedEffectText(BoxBase* /*box*/) { return HitRating::BAD; }
void GameController::FocusObject(engine::GameObject* /*object*/) {}
void GameController::FinishSong() {}
void GameController::StartLoadNextLevel() {}
void GameController::PushFinishedGameActivity() {}
void GameController::gameOver() {}
bool GameController::IsTouchEffectReversed(BoxBase* /*box*/) { return false; }
int GameController::GetCoinBonus(ChallengeResult /*result*/) { return 0; }
void GameController::ShowGameOver() {}
void GameController::PostGameRecord() {}
void GameController::CheckFocusCharacterChange(BoxBase* /*box*/) {}
void GameController::PlayLoseSequence() {}
void GameController::GoToHome() { LoadScene(std::string(SCENE_HOME)); }
void GameController::GoToWinResult() {}
void GameController::addTouchEffect(BoxBase* /*box*/, engine::Vec3 /*position*/, int /*lane*/,
                                    engine::GameObject* /*effect*/) {}
engine::Routine GameController::GoToHomeCor() { co_return; }
engine::Routine GameController::PlayEndAnimations() { co_return; }
void GameController::OnTouchedBox(BoxBase* /*box*/) {}
void GameController::PreviousLevel() {}
void GameController::PushFinishedRecord() { PushFinishedGameActivity(); }
