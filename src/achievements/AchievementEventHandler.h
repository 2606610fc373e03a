#pragma once
// AchievementEventHandler: the scene component that turns finished songs,
// lost games and fired actions into achievements. It asks the collection
// which uncollected achievements the activity completes, shows them on the
// notification panel and, while achievement rewards are switched on, hands
// their rewards to the reward system 4 s later. A game played by the bot
// or over a custom start or end time earns nothing. The delayed grant runs
// on the activity hub's kept object, not here: a player who leaves the
// result scene within the 4 s still gets what the scene collected, handed
// to the reward system of that moment, or to the next one made when the
// scene left has none. What is owed is saved before each collected mark
// (OwedRewardGrants), so a game that ends before the grant hands it to the
// first reward system of the next start.
#include <memory>
#include <string>
#include <vector>

#include "achievements/AchievementCollection.h"
#include "achievements/AchievementNotificationController.h"
#include "achievements/ActionEventActivity.h"
#include "achievements/ActivityHandlerId.h"
#include "achievements/GameRecordActivity.h"
#include "achievements/IGameActivityHandler.h"
#include "achievements/SongFinishedActivity.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/core/IReward.h"

class AchievementEventHandler : public engine::Component, public IGameActivityHandler {
  ENGINE_COMPONENT(AchievementEventHandler)
  ACTIVITY_HANDLER(AchievementEventHandler, SongFinishedActivity, GameRecordActivity, ActionEventActivity)

 public:
  static constexpr float kRewardDelaySeconds = 4.0f;

  const std::string& Id() const override { return id_.value(); }
  void Handle(const std::shared_ptr<GameActivityBase>& activity) override;
  void Dispose() override;

  void Start() override;
  void OnDestroy() override;

  engine::Ref<AchievementNotificationController> achievementNotificationController;
  std::shared_ptr<AchievementCollection> achievementCollection;

 private:
  static void GrantWhenRewardSystemExists(std::vector<std::string> achievementIds);

  ActivityHandlerId id_;
};
