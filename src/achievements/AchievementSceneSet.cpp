#include "achievements/AchievementSceneSet.h"

#include "achievements/AchievementCollection.h"
#include "achievements/AchievementEventHandler.h"
#include "achievements/AchievementNotificationPanel.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "rewards/core/RewardPopupView.h"

AchievementEventHandler* AchievementSceneSet::Build(engine::Transform* canvas) {
  AchievementNotificationController* notifications = AchievementNotificationPanel::Build(canvas);
  RewardPopupView::Build(canvas);
  auto* handler = engine::GameObject::New("AchievementEvents")->AddComponent<AchievementEventHandler>();
  handler->achievementCollection = engine::Resources::Load<AchievementCollection>(AchievementCollection::kResourcePath);
  handler->achievementNotificationController = notifications;
  return handler;
}
