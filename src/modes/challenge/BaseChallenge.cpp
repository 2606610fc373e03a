/*
 * Judges games against one process-wide playing pair and works out whether a challenge is got
 * over. SetPlaying has to store both halves of the pair before Match or IsBroke can give a
 * verdict, since both go through PairPlaying first. A match is written to the progress store,
 * where IsGotOver later finds it through the achievements.
 */
#include "modes/challenge/BaseChallenge.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "online/AnalyticsHub.h"
#include "save/IProgressStore.h"
#include "save/StoreRegistry.h"

namespace {

const bool kResetRegistered = [] {
  // The statics outlive a world, so without this reset a new one would begin with the old pair.
  engine::World::RegisterStaticReset([] {
    BaseChallenge::PlayingChallenge.reset();
    BaseChallenge::PlayingChallengeAchievement.reset();
    BaseChallenge::VerticalMapScrollValue = 0;
  });
  return true;
}();

bool PairPlaying() {
  if (BaseChallenge::PlayingChallenge && BaseChallenge::PlayingChallengeAchievement) return true;
  engine::Log::Warning(BaseChallenge::kNoPlayingWarning);
  return false;
}

}  // namespace

std::vector<std::shared_ptr<BaseChallenge>> BaseChallenge::NextChallenges() const {
  std::vector<std::shared_ptr<BaseChallenge>> next;
  for (const auto& challenge : nextChallenges)
    if (challenge) next.push_back(challenge);
  return next;
}

bool BaseChallenge::IsGotOver() const {
  for (const auto& achievement : challengeAchievements)
    if (achievement && achievement->IsGotOver(id)) return true;
  return StoreRegistry::Instance().GetProgressStore().IsAllUnlocked();
}

bool BaseChallenge::Match(const IGameActivity& activity) {
  (void)kResetRegistered;
  if (!PairPlaying()) return false;
  const bool matched = PlayingChallengeAchievement->Match(&activity);
  if (matched) {
    PlayingChallengeAchievement->SetGotOver(id);
    AnalyticsHub::Instance().ChallengeEvent().OnChallengeCollected(PlayingChallenge->id, PlayingChallengeAchievement->id);
  }
  return matched;
}

bool BaseChallenge::IsBroke(const GameResultRecord& record) {
  if (!PairPlaying()) return false;
  return PlayingChallengeAchievement->IsBroke(record);
}

void BaseChallenge::SetPlaying(std::shared_ptr<ChallengeAchievement> achievement) {
  // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns this challenge.
  PlayingChallenge = shared_from_this();
  PlayingChallengeAchievement = std::move(achievement);
}
