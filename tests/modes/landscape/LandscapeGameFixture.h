#pragma once
// The real "GameLandscape" scene (960 x 540) playing a chart given as notes
// over a silent instrumental on a test stage (TestMap) as song1 in the
// landscape mode, in the layout asked for, with fingers (a phone). Helpers
// turn world points into screen points for scripted touches.
#include <string>
#include <vector>

#include "../../gameplay/GameplayTestSupport.h"
#include "../../gameplay/MusicFixture.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "devtools/TestMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "modes/landscape/GameLandscapeScene.h"
#include "modes/landscape/LandscapeGameController.h"

namespace landscape_test {

using gameplay_test::N;

class LandscapeGame {
 public:
  // The stage before it is copied into the scene: a test may add to it.
  MapData* Prepare(const std::vector<N>& notes, bool layout1, float seconds = 30) {
    engine::Platform::Get().isMobile = true;
    RegisterGameScenes();
    GameProcessObject::Create(true);
    level = LevelController::ins.get();
    level->gameDifficultMode = Difficulty::normal;
    level->StartGame(GameMode::FreePlayLandscape, "song1", false);
    level->isSelectTapArea1 = layout1;
    stage = TestMap::HoldNewStage("LandscapeStage");
    stage->noteDatas = {gameplay_test::Text("landscape", gameplay_test::Chart(120, notes))};
    stage->musicInst = gameplay_test::SilentClip(seconds);
    return stage;
  }

  // Loads the scene and runs until the game plays with both tap areas at rest.
  LandscapeGameController* Start(const char* scene = GameLandscapeScene::kLandscapeName) {
    if (!app.LoadScene(scene)) return nullptr;
    app.RunFrame();
    game = engine::FindObjectOfType<LandscapeGameController>();
    if (!game || !app.RunUntil([&] { return game->isPlaying(); }, 900)) return nullptr;
    engine::TweenManager* tweens = engine::TweenManager::Current();
    if (!app.RunUntil(
            [&] { return !tweens->IsTweening(game->tTapArea.get()) && !tweens->IsTweening(game->tTapArea2.get()); },
            120))
      return nullptr;
    return game;
  }
  LandscapeGameController* Start(const std::vector<N>& notes, bool layout1) {
    Prepare(notes, layout1);
    return Start();
  }

  engine::Vec2 Screen(float worldX, float worldY) const {
    const engine::Vec3 s = game->mainCamera->WorldToScreenPoint({worldX, worldY, 0});
    return {s.x, s.y};
  }
  // A finger down at a world point this frame, up the next.
  void TapAt(float worldX, float worldY) {
    auto& input = app.world().Service<engine::InputSystem>();
    input.PushTouch(0, engine::TouchPhase::Began, Screen(worldX, worldY), app.world().time().unscaledTime);
    app.RunFrame();
    input.PushTouch(0, engine::TouchPhase::Ended, Screen(worldX, worldY), app.world().time().unscaledTime);
    app.RunFrame();
  }
  static float X(const engine::Ref<engine::Transform>& t) { return t->position().x; }

  engine::testing::HeadlessEngine app;
  LevelController* level = nullptr;
  MapData* stage = nullptr;
  LandscapeGameController* game = nullptr;
};

}  // namespace landscape_test
