#include "achievements/AchievementEventHandler.h"

#include "achievements/GameActivityCenter.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "rewards/core/OwedRewardGrants.h"
#include "rewards/core/RewardSystem.h"
#include "util/DelayUtil.h"

void AchievementEventHandler::Start() {
  if (GameActivityCenter* center = GameActivityCenter::Instance()) center->Register(*this);
}

void AchievementEventHandler::OnDestroy() { Dispose(); }

void AchievementEventHandler::Dispose() {
  if (GameActivityCenter* center = GameActivityCenter::InstanceUnlessQuitting()) center->Unregister(*this);
}

void AchievementEventHandler::Handle(const std::shared_ptr<GameActivityBase>& activity) {
  if (!activity || !achievementCollection) return;
  if (LevelController::ins) {
    const LevelController& level = *LevelController::ins;
    if (level.isBotPlay || level.startTimeCustom > 0 || level.endTimeCustom > 0) return;
  }
  GameActivityCenter* host = GameActivityCenter::Instance();
  // Decided before anything is collected: what is owed is saved ahead of
  // each collected mark, so a quit or a kill before the grant loses nothing.
  const bool granted = GameConstants::IS_REWARD_ACHIEVEMENT_ENABLED >= 1 && RewardSystem::ins && host;
  BaseAchievement::CollectingHook oweRewards;
  if (granted)
    oweRewards = [](const BaseAchievement& achievement) {
      OwedRewardGrants::Owe(achievement.Id(), achievement.rewards);
    };
  const AchievementList completed = achievementCollection->Match(*activity, oweRewards);
  if (achievementNotificationController) achievementNotificationController->Show(completed);
  if (!granted) return;
  std::vector<std::string> ids;
  for (const auto& achievement : completed) ids.push_back(achievement->Id());
  host->StartCoroutine(DelayUtil::WaitAndInvoke(kRewardDelaySeconds, [ids = std::move(ids)]() mutable {
    GrantWhenRewardSystemExists(std::move(ids));
  }));
}

void AchievementEventHandler::GrantWhenRewardSystemExists(std::vector<std::string> achievementIds) {
  if (RewardSystem::ins) {
    OwedRewardGrants::Grant(*RewardSystem::ins, achievementIds);
    return;
  }
  // A scene without a reward system (the free-play list): the first one
  // that becomes the instance later takes what is still owed.
  GameActivityCenter* host = GameActivityCenter::Instance();
  if (!host) return;
  host->StartCoroutine([](std::vector<std::string> kept) -> engine::Routine {
    co_await engine::WaitUntil([] { return static_cast<bool>(RewardSystem::ins); });
    OwedRewardGrants::Grant(*RewardSystem::ins, kept);
  }(std::move(achievementIds)));
}
