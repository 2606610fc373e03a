#pragma once
// ChallengeGameProtocol: what every challenge game controller adds to its
// mode's controller (`Base`), so the ordinary and the note-up challenge
// games keep one protocol:
// - every score change, judged hit, missed note and wrong press pushes a
//   SongProgressActivity over the running record (the record object itself,
//   so a late reader sees the newest values);
// - the end of the song pushes a SongFinishedActivity; the controller is a
//   handler of that activity and of ChallengeBrokenActivity, and leaves for
//   "ChallengeGameResult" with WIN or LOSE (by the record's win flag) or
//   CHALLENGE_BROKEN (pausing first);
// - a game over stores an unpushed finished activity, so only the result
//   scene sees the lost song, and leaves with LOSE;
// - leaving goes back to the road map "Challenge".
// The first ending fixes the result: a challenge that breaks on the last
// notes can meet an end-of-song flow already under way, and whichever of
// the two reaches GoToResultScreen first is the one shown; later endings,
// repeated broken activities and GoToWinResult change nothing.
//
// `Traits` gives the mode's replay scene (kReplayScene), whether a broken
// challenge writes the debug line first (kLogsBroken) and whether the start
// writes the mode Challenge back into the play state after the mode's own
// start has written its mode there (kWritesChallengeMode). A concrete
// controller derives from ChallengeGameProtocol<Base, Traits> and declares
// ENGINE_COMPONENT and its ACTIVITY_HANDLER list.
#include <memory>
#include <string>
#include <string_view>

#include "achievements/ActivityHandlerId.h"
#include "achievements/ActivityStore.h"
#include "achievements/ChallengeBrokenActivity.h"
#include "achievements/ChallengeBrokenEvent.h"
#include "achievements/ChallengeResult.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/IGameActivityHandler.h"
#include "achievements/SongFinishedActivity.h"
#include "achievements/SongProgressActivity.h"
#include "app/GameMode.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/InterstitialGate.h"
#include "hud/DataTransaction.h"
#include "hud/HitRating.h"
#include "modes/challenge/ChallengeGameRules.h"
#include "util/DebugLog.h"

class BoxBase;

template <class Base, class Traits>
class ChallengeGameProtocol : public Base, public IGameActivityHandler {
 public:
  static constexpr float kLeaveDelaySeconds = 1;

  const std::string& Id() const override { return id_.value(); }

  void Handle(const std::shared_ptr<GameActivityBase>& activity) override {
    if (!activity || ended_) return;
    DataTransaction* handOver = DataTransaction::Instance();
    if (auto broken = std::dynamic_pointer_cast<ChallengeBrokenActivity>(activity)) {
      if constexpr (Traits::kLogsBroken) DebugLog::Log("Broke Challenge!!!");
      this->PauseGame();
      if (handOver) handOver->onBrokeChallengeContext = std::dynamic_pointer_cast<ChallengeBrokenEvent>(broken->ToGameEvent());
      GoToResultScreen(ChallengeResult::CHALLENGE_BROKEN);
      return;
    }
    if (auto finished = std::dynamic_pointer_cast<SongFinishedActivity>(activity)) {
      if (handOver) handOver->onFinishedSongActivity = finished;
      GoToResultScreen(this->resultRecord->IsWin() ? ChallengeResult::WIN : ChallengeResult::LOSE);
    }
  }

  void Dispose() override {
    if (GameActivityCenter* center = GameActivityCenter::InstanceUnlessQuitting()) center->Unregister(*this);
  }

  void EndGame(ChallengeResult result) override {
    if (DataTransaction* handOver = DataTransaction::Instance()) handOver->gameResult = result;
    this->SetCoinBonus(result);
  }

  void OnDestroy() override {
    Dispose();
    Base::OnDestroy();
  }

  void Start() override {
    Base::Start();
    if constexpr (Traits::kWritesChallengeMode)
      if (LevelController* level = LevelController::ins.get()) level->gameMode = GameMode::Challenge;
    if (GameActivityCenter* center = GameActivityCenter::Instance()) center->Register(*this);
  }

  void updateScore(int points) override {
    Base::updateScore(points);
    PushSongProgress();
  }

  void MissPressButton(int lane, bool downToUp) override {
    Base::MissPressButton(lane, downToUp);
    PushSongProgress();
  }

  void GoToResultScreen(ChallengeResult result) override {
    if (ended_) return;
    ended_ = true;
    ChallengeGameRules::NoteEnded();
    this->EndGame(result);
    this->LoadScene(std::string(SceneController::SCENE_CHALLENGE_GAME_RESULT));
  }

  HitRating PlayBoxTouchedEffectText(BoxBase* box) override {
    const HitRating rating = Base::PlayBoxTouchedEffectText(box);
    PushSongProgress();
    return rating;
  }

  void StartLoadNextLevel() override {
    if (this->sceneLoadOperation) return;
    this->sceneLoadOperation = engine::SceneManager::LoadSceneAsync(std::string(Traits::kReplayScene));
    if (this->sceneLoadOperation) this->sceneLoadOperation->allowSceneActivation = false;
  }

  void gameOver() override {
    if (ended_) return;
    this->PostGameRecord();
    this->resultRecord->SetIsWin(false);
    if (DataTransaction* handOver = DataTransaction::Instance())
      handOver->onFinishedSongActivity = std::make_shared<SongFinishedActivity>(this->resultRecord);
    Base::gameOver();
  }

  int GetCoinBonus(ChallengeResult result) override { return ChallengeGameRules::CoinBonus(result); }

  // The result comes from Handle when the bus delivers the pushed activity.
  void GoToWinResult() override {
    if (ended_) return;
    this->UpdateResultRecord();
    this->PushFinishedGameActivity();
  }

  void MissNote(int lane, int count) override {
    Base::MissNote(lane, count);
    PushSongProgress();
  }

  engine::Routine GoToHomeCor() override { return LeaveCor(std::string(SceneController::SCENE_CHALLENGE)); }

  // Bindable leave to mode select (or to the running week event's scene).
  void GoToModeSelect() {
    ChallengeGameRules::PrepareLeave();
    this->StartCoroutine(LeaveCor(ChallengeGameRules::ModeSelectTarget()));
  }

  // Whether a result has been fixed (GoToResultScreen has run).
  bool HasEnded() const { return ended_; }

 private:
  void PushSongProgress() {
    this->UpdateResultRecord();
    if (GameActivityCenter* center = GameActivityCenter::Instance())
      center->PushActivity(progressReports_->Take(this->resultRecord));
  }

  engine::Routine LeaveCor(std::string target) {
    engine::Ref<ChallengeGameProtocol> self(this);
    co_await engine::WaitForSeconds(kLeaveDelaySeconds);
    if (!self) co_return;
    InterstitialGate::Then("GoToHome", [self, target] {
      if (self) self->ChangeScene(target);
    });
  }

  ActivityHandlerId id_;
  // A report after every hit and release, delivered on the next frame:
  // delivered ones come back to be pushed again. Made with room for the
  // reports of a dense moment.
  static constexpr size_t kProgressReportsReady = 16;
  std::shared_ptr<ActivityStore<SongProgressActivity>> progressReports_ =
      ActivityStore<SongProgressActivity>::Make(kProgressReportsReady, std::shared_ptr<const GameResultRecord>());
  bool ended_ = false;
};
