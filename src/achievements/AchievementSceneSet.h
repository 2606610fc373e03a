#pragma once
// AchievementSceneSet: what a scene needs to take the achievement activities
// that reach it: the event handler over the shipped collection, its
// notification panel on the given canvas, and the reward system the
// achievements' rewards go to. The result scenes and the mode-select screen
// build the same set.
#include "engine/core/Transform.h"

class AchievementEventHandler;

class AchievementSceneSet {
 public:
  AchievementSceneSet() = delete;

  // The panel goes on `canvas` as its last child at the time of the call.
  static AchievementEventHandler* Build(engine::Transform* canvas);
};
