/*
 * Keeps one label in step with the running record. Start and Handle both feed Show, which builds
 * the text for the playing achievement and compares it with the label.
 */
#include "modes/challenge/ChallengeGameLiveUpdate.h"

#include "achievements/GameActivityCenter.h"
#include "achievements/ResultRecordEvent.h"
#include "engine/core/World.h"
#include "modes/challenge/BaseChallenge.h"

void ChallengeGameLiveUpdate::Start() {
  if (GameActivityCenter* center = GameActivityCenter::Instance()) center->Register(*this);
  // Cleared first because Show returns early without a playing achievement and would leave the
  // label's earlier text standing.
  if (txtChallengeGameInformation) txtChallengeGameInformation->text.clear();
  Show(*ResultRecordEvent::Empty()->Record());
}

void ChallengeGameLiveUpdate::OnDestroy() { Dispose(); }

void ChallengeGameLiveUpdate::Dispose() {
  if (GameActivityCenter* center = GameActivityCenter::InstanceUnlessQuitting()) center->Unregister(*this);
}

void ChallengeGameLiveUpdate::Handle(const std::shared_ptr<GameActivityBase>& activity) {
  const auto* progress = dynamic_cast<const SongProgressActivity*>(activity.get());
  // The cast of a null activity is null too, so this test also covers an empty pointer.
  if (!progress) return;
  Show(*progress->MatchRecorder());
}

void ChallengeGameLiveUpdate::Show(const GameResultRecord& record) {
  // Read at each call, so an achievement set after Start appears with the next progress activity.
  const auto& achievement = BaseChallenge::PlayingChallengeAchievement;
  if (!achievement || !txtChallengeGameInformation) return;
  // Built into a kept buffer; the label changes only when its numbers do.
  achievement->LiveUpdateInto(record, built_);
  if (txtChallengeGameInformation->text != built_) txtChallengeGameInformation->text = built_;
}
