#pragma once
// AchievementSceneSet: what a scene needs to take the achievement activities
// that reach it: the event handler over the shipped collection, its
// notification panel on the given canvas over the band the scene keeps free
// of controls, and the reward system the achievements' rewards go to. The
// result scenes and the mode-select screen build the same set; on a result
// scene (BuildForResult) the reward popup sits low at the bottom, clear of
// the result's lines, its buttons and the notifications (by default in the
// band between the lines and the buttons).
#include "achievements/AchievementNotificationPanel.h"
#include "engine/core/Transform.h"

class AchievementEventHandler;

class AchievementSceneSet {
 public:
  AchievementSceneSet() = delete;

  using Band = AchievementNotificationPanel::Band;

  // The panel goes on `canvas` as its last child at the time of the call.
  static AchievementEventHandler* Build(engine::Transform* canvas, Band notifications);
  static AchievementEventHandler* BuildForResult(engine::Transform* canvas,
                                                 Band notifications = AchievementNotificationPanel::kResultBand);

 private:
  static AchievementEventHandler* Build(engine::Transform* canvas, Band notifications, bool onResult);
};
