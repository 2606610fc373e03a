/*
 * Assembles the achievement parts of a scene in one call. Both public entries lead to the private
 * Build and differ only in where the reward popup is placed. That Build makes the notification
 * panel, then the popup, then the event handler, which it joins to the loaded collection and the
 * panel.
 */
#include "achievements/AchievementSceneSet.h"

#include "achievements/AchievementCollection.h"
#include "achievements/AchievementEventHandler.h"
#include "achievements/AchievementNotificationPanel.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "rewards/core/RewardPopupView.h"

AchievementEventHandler* AchievementSceneSet::Build(engine::Transform* canvas, Band notifications) {
  return Build(canvas, notifications, false);
}

AchievementEventHandler* AchievementSceneSet::BuildForResult(engine::Transform* canvas, Band notifications) {
  return Build(canvas, notifications, true);
}

AchievementEventHandler* AchievementSceneSet::Build(engine::Transform* canvas, Band notifications, bool onResult) {
  AchievementNotificationController* panel = AchievementNotificationPanel::Build(canvas, notifications);
  RewardPopupView::Build(canvas, onResult ? RewardPopupView::Placement::Low : RewardPopupView::Placement::Upper);
  // The handler gets an object of its own: the panel's object starts inactive, while this one does
  // not depend on it.
  auto* handler = engine::GameObject::New("AchievementEvents")->AddComponent<AchievementEventHandler>();
  handler->achievementCollection = engine::Resources::Load<AchievementCollection>(AchievementCollection::kResourcePath);
  handler->achievementNotificationController = panel;
  return handler;
}
