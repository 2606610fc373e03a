#include "achievements/AchievementEventHandler.h"

#include "achievements/GameActivityCenter.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "rewards/core/RewardSystem.h"
#include "util/DelayUtil.h"

void AchievementEventHandler::Start() {
  if (GameActivityCenter* center = GameActivityCenter::Instance()) center->Register(*this);
}

void AchievementEventHandler::OnDestroy() { Dispose(); }

void AchievementEventHandler::Dispose() {
  // No hub is made while the game quits: there is nothing to leave then.
  if (engine::World* world = engine::World::Current(); !world || world->isQuitting()) return;
  if (GameActivityCenter* center = GameActivityCenter::Instance()) center->Unregister(*this);
}

void AchievementEventHandler::Handle(const std::shared_ptr<GameActivityBase>& activity) {
  if (!activity || !achievementCollection) return;
  if (LevelController::ins) {
    const LevelController& level = *LevelController::ins;
    if (level.isBotPlay || level.startTimeCustom > 0 || level.endTimeCustom > 0) return;
  }
  const AchievementList completed = achievementCollection->Match(*activity);
  if (achievementNotificationController) achievementNotificationController->Show(completed);
  if (GameConstants::IS_REWARD_ACHIEVEMENT_ENABLED < 1) return;
  RewardList rewards;
  for (const auto& achievement : completed)
    for (const auto& reward : achievement->Rewards()) rewards.push_back(reward);
  if (!RewardSystem::ins) return;
  GameActivityCenter* host = GameActivityCenter::Instance();
  if (!host) return;
  host->StartCoroutine(DelayUtil::WaitAndInvoke(kRewardDelaySeconds, [rewards = std::move(rewards)]() mutable {
    GrantWhenRewardSystemExists(std::move(rewards));
  }));
}

void AchievementEventHandler::GrantWhenRewardSystemExists(RewardList rewards) {
  if (RewardSystem::ins) {
    RewardSystem::ins->HandleReceivedRewards(rewards);
    return;
  }
  // A scene without a reward system (the free-play list): the first one
  // that becomes the instance later takes the list.
  GameActivityCenter* host = GameActivityCenter::Instance();
  if (!host) return;
  host->StartCoroutine([](RewardList kept) -> engine::Routine {
    co_await engine::WaitUntil([] { return static_cast<bool>(RewardSystem::ins); });
    RewardSystem::ins->HandleReceivedRewards(kept);
  }(std::move(rewards)));
}
