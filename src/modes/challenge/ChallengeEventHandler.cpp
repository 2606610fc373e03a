/*
 * Registers with GameActivityCenter at Start and judges each delivered activity against the static
 * playing pair. A break found in a progress activity goes back into the same center as a new
 * activity and also to analytics, while a finished song that fails its match goes to analytics
 * only.
 */
#include "modes/challenge/ChallengeEventHandler.h"

#include "achievements/ChallengeBrokenActivity.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/ResultRecordEvent.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "modes/challenge/BaseChallenge.h"
#include "online/AnalyticsHub.h"

void ChallengeEventHandler::Start() {
  if (GameActivityCenter* center = GameActivityCenter::Instance()) center->Register(*this);
}

void ChallengeEventHandler::OnDestroy() { Dispose(); }

void ChallengeEventHandler::Dispose() {
  if (GameActivityCenter* center = GameActivityCenter::InstanceUnlessQuitting()) center->Unregister(*this);
}

void ChallengeEventHandler::Handle(const std::shared_ptr<GameActivityBase>& activity) {
  if (!activity) return;
  // Copies of the shared pointers keep both objects alive to the end of the call, even if the
  // statics are reassigned meanwhile.
  const std::shared_ptr<BaseChallenge> challenge = BaseChallenge::PlayingChallenge;
  const std::shared_ptr<ChallengeAchievement> achievement = BaseChallenge::PlayingChallengeAchievement;
  if (!challenge || !achievement) {
    if (!warnedNoPair_) engine::Log::Warning(BaseChallenge::kNoPlayingWarning);
    // Progress activities arrive repeatedly, so the flag holds the warning to one per component.
    warnedNoPair_ = true;
    return;
  }
  if (const auto* progress = dynamic_cast<const SongProgressActivity*>(activity.get())) {
    // The progress activity's own record: the event over it is the same object.
    const std::shared_ptr<const GameResultRecord>& record = progress->MatchRecorder();
    // An unbroken record ends the handling here; nothing is pushed or reported for it.
    if (!challenge->IsBroke(*record)) return;
    if (GameActivityCenter* center = GameActivityCenter::Instance())
      center->PushActivity(std::make_shared<ChallengeBrokenActivity>(challenge, record));
    AnalyticsHub::Instance().ChallengeEvent().OnBrokeChallengePlaying(challenge->id, achievement->id);
    return;
  }
  if (const auto* finished = dynamic_cast<const SongFinishedActivity*>(activity.get())) {
    if (!challenge->Match(*finished))
      AnalyticsHub::Instance().ChallengeEvent().OnBrokeChallengeEndGame(challenge->id, achievement->id);
  }
}
