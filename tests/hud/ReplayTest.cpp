// Games replayed from the result screen leave nothing behind with the tween
// engine: whatever a game's popups, boxes and HUD tweened ends with its
// scene, so the live count after each game's scene is unloaded is back at
// its level from before that game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScriptedGame.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kReplays = 3;

TEST(Replays, EachGamesTweensEndWithItsScene) {
  std::string script;
  for (int i = 0; i < kReplays; ++i)
    script += "scene GameResult\nwait-for Canvas/ResultPanel\nwait 1\npress Canvas/ResultPanel/Replay\nscene Game\n";
  script += "scene GameResult\nquit\n";
  hud_test::ScriptedGame run(hud_test::ScriptedGame::Lines{script}, true);
  // The level before each game: the count as its scene comes in (booted
  // above, or loaded by the replay), before any of its pools is filled.
  std::vector<int> before{engine::Tweens::ActiveCount()}, after;
  engine::Subscription loaded = engine::SceneManager::AddSceneLoaded([&](engine::Scene& scene) {
    if (scene.name() == SceneController::SCENE_GAME) before.push_back(engine::Tweens::ActiveCount());
  });
  engine::Subscription unloaded = engine::SceneManager::AddSceneUnloaded([&](const std::string& name) {
    if (name == SceneController::SCENE_GAME) after.push_back(engine::Tweens::ActiveCount());
  });
  int mostInPlay = 0;
  EXPECT_TRUE(run.Play([&] { mostInPlay = std::max(mostInPlay, engine::Tweens::ActiveCount()); }, 60 * 60 * 4));
  loaded.reset();
  unloaded.reset();

  EXPECT_GT(mostInPlay, 0) << "the games tweened something";
  ASSERT_EQ(before.size(), size_t{kReplays + 1});
  ASSERT_EQ(after.size(), size_t{kReplays + 1});
  for (size_t game = 0; game < after.size(); ++game)
    EXPECT_EQ(after[game], before[game]) << "after game " << game + 1;
}

}  // namespace
