#pragma once
// The real "GameTwoJiver" scene playing a chart given as notes (over a
// silent instrumental, on a test stage through TestMap) as song1, in the
// two-player mode, with fingers (a phone) or the mouse. Helpers place
// pooled notes of either half at a distance from their line, and turn world
// points into screen points for scripted touches.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../gameplay/GameplayTestSupport.h"
#include "../../gameplay/MusicFixture.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "catalogue/Song.h"
#include "devtools/TestMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/BoxBase.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/StageContent.h"
#include "modes/two-player/TwoJiverGameController.h"
#include "modes/two-player/TwoJiverGameScene.h"
#include "modes/two-player/TwoJiverHealthBar.h"
#include "modes/two-player/TwoPlayerMatch.h"
#include "ui/GameObjectPool.h"

namespace two_player_test {

using gameplay_test::N;

struct Options {
  bool selectPlayer1 = true;
  bool mobile = true;
  float seconds = 30;
  float speedMultiple = 1;
  GameMode mode = GameMode::TwoJiver;
  // Dresses the test stage before the scene loads (its tap area, its notes).
  std::function<void(MapData&)> dressStage = nullptr;
};

class TwoJiverGame {
 public:
  explicit TwoJiverGame(double frame = 1.0 / 60) : app(frame) {}

  // Plays `notes` and runs until the game plays with both tap areas at rest.
  TwoJiverGameController* Start(const std::vector<N>& notes, Options options = {}) {
    engine::Platform::Get().isMobile = options.mobile;
    RegisterGameScenes();
    GameProcessObject::Create(true);
    engine::Haptics::SetEnabled(true);
    level = LevelController::ins.get();
    level->GetSong("song1")->speedMultiple = options.speedMultiple;
    level->gameDifficultMode = Difficulty::normal;
    level->StartGame(options.mode, "song1", false);
    level->isSelectPlayer1 = options.selectPlayer1;

    stage = TestMap::HoldNewStage("BattleStage");
    stage->noteDatas = {gameplay_test::Text("battle", gameplay_test::Chart(120, notes))};
    stage->musicInst = gameplay_test::SilentClip(options.seconds);
    if (options.dressStage) options.dressStage(*stage);

    if (!app.LoadScene(TwoJiverGameScene::kName)) return nullptr;
    app.RunFrame();
    game = engine::FindObjectOfType<TwoJiverGameController>();
    if (!game || !app.RunUntil([&] { return game->isPlaying() && game->match; }, 900)) return nullptr;
    engine::TweenManager* tweens = engine::TweenManager::Current();
    if (!app.RunUntil(
            [&] { return !tweens->IsTweening(game->tTapArea.get()) && !tweens->IsTweening(game->tTapArea2.get()); },
            120))
      return nullptr;
    return game;
  }

  float LineY(bool top) const { return game->GetPerfectArea(top)->position().y; }
  float MusicTime() const { return game->musicController->GetCurrentTimePlay(); }
  bool RunToMusicTime(float time) {
    return app.RunUntil([&] { return MusicTime() >= time; }, 60 * 60);
  }

  // A pooled note of the half `top` in `lane`, `pastLine` world units past
  // its line (positive: late, beyond it in its direction of travel).
  BoxBase* PlaceBox(bool top, int lane, float size = 1.6f, float pastLine = 0) {
    // The first player's notes sit at the bottom while selectPlayer1 holds.
    const bool isPlayer = top != level->isSelectPlayer1;
    BoxBase* box = game->CreateBox(MusicTime() + 2, 0, size, isPlayer, lane, 0, true, "", 60);
    const engine::Vec3 at = box->transform()->position();
    const float y = top ? LineY(true) + pastLine : LineY(false) - pastLine;
    box->transform()->set_position({at.x, y, at.z});
    return box;
  }

  engine::Vec2 Screen(float worldX, float worldY) const {
    const engine::Vec3 s = game->mainCamera->WorldToScreenPoint({worldX, worldY, 0});
    return {s.x, s.y};
  }
  engine::Vec2 LaneScreen(int lane, bool top) const { return Screen(StageContent::kLaneX[lane], LineY(top)); }

  const TwoPlayerMatch& Match() const { return *game->match; }
  TwoJiverHealthBar& Bar() const { return *game->TwoPlayerBar(); }

  engine::testing::HeadlessEngine app;
  LevelController* level = nullptr;
  MapData* stage = nullptr;
  TwoJiverGameController* game = nullptr;
};

}  // namespace two_player_test
