#pragma once
// AchievementSceneSet: what a scene needs to take the achievement activities
// that reach it: the event handler over the shipped collection, its
// notification panel on the given canvas, and the reward system the
// achievements' rewards go to. The result scenes and the mode-select screen
// build the same set; on a result scene (BuildForResult) the notifications
// and the reward popup stand clear of the result's caption, score, coin
// lines and buttons (the compact grid between the lines and the buttons,
// or at `notificationsAt` for a result laid out otherwise; the popup low at
// the bottom).
#include "achievements/AchievementNotificationPanel.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class AchievementEventHandler;

class AchievementSceneSet {
 public:
  AchievementSceneSet() = delete;

  // The panel goes on `canvas` as its last child at the time of the call.
  static AchievementEventHandler* Build(engine::Transform* canvas);
  static AchievementEventHandler* BuildForResult(
      engine::Transform* canvas, engine::Vec2 notificationsAt = AchievementNotificationPanel::kResultBandPosition);

 private:
  static AchievementEventHandler* Build(engine::Transform* canvas, bool onResult, engine::Vec2 notificationsAt);
};
