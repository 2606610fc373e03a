#pragma once
// ChallengeEventHandler: the scene component that judges a running challenge
// song for the playing pair (BaseChallenge::PlayingChallenge and
// PlayingChallengeAchievement, read at every call). A progress activity
// whose record breaks the challenge is answered with a ChallengeBrokenActivity
// over the same record (delivered on a later frame, to the challenge game
// controllers) and a ":playing" event; repeats are not suppressed. A
// finished song is judged by the challenge's Match, which itself records a
// win; a miss sends the ":endGame" event.
//
// With no playing pair (a game scene opened directly) it does nothing and
// warns "No challenge is playing" once.
#include <memory>
#include <string>

#include "achievements/ActivityHandlerId.h"
#include "achievements/IGameActivityHandler.h"
#include "achievements/SongFinishedActivity.h"
#include "achievements/SongProgressActivity.h"
#include "engine/core/Component.h"

class ChallengeEventHandler : public engine::Component, public IGameActivityHandler {
  ENGINE_COMPONENT(ChallengeEventHandler)
  ACTIVITY_HANDLER(ChallengeEventHandler, SongFinishedActivity, SongProgressActivity)

 public:
  const std::string& Id() const override { return id_.value(); }
  void Handle(const std::shared_ptr<GameActivityBase>& activity) override;
  void Dispose() override;

  void Start() override;
  void OnDestroy() override;

 private:
  ActivityHandlerId id_;
  bool warnedNoPair_ = false;
};
