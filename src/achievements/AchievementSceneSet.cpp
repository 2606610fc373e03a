#include "achievements/AchievementSceneSet.h"

#include "achievements/AchievementCollection.h"
#include "achievements/AchievementEventHandler.h"
#include "achievements/AchievementNotificationPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/Resources.h"
#include "rewards/core/RewardPopupView.h"

AchievementEventHandler* AchievementSceneSet::Build(engine::Transform* canvas) { return Build(canvas, false, {}); }

AchievementEventHandler* AchievementSceneSet::BuildForResult(engine::Transform* canvas, engine::Vec2 notificationsAt) {
  return Build(canvas, true, notificationsAt);
}

AchievementEventHandler* AchievementSceneSet::Build(engine::Transform* canvas, bool onResult,
                                                    engine::Vec2 notificationsAt) {
  AchievementNotificationController* notifications = AchievementNotificationPanel::Build(
      canvas, onResult ? AchievementNotificationPanel::Placement::Result : AchievementNotificationPanel::Placement::Top);
  if (onResult) notifications->gameObject()->rectTransform()->set_anchoredPosition(notificationsAt);
  RewardPopupView::Build(canvas, onResult ? RewardPopupView::Placement::Low : RewardPopupView::Placement::Upper);
  auto* handler = engine::GameObject::New("AchievementEvents")->AddComponent<AchievementEventHandler>();
  handler->achievementCollection = engine::Resources::Load<AchievementCollection>(AchievementCollection::kResourcePath);
  handler->achievementNotificationController = notifications;
  return handler;
}
