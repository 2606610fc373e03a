#pragma once
// The character-test game scenes as the game builds them, on the game's own
// registration: "GameCharTestSimulator" with a fixture chart on the scene's
// stage (and, when given, a fixture character configuration), and
// "GameCharTestSimulatorV2" on a test stage whose chart and silent track are
// the fixture's, or on song1's own hard stage. Fingers (a phone) by default.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../gameplay/EndingFixture.h"
#include "../../gameplay/GameplayTestSupport.h"
#include "../../gameplay/MusicFixture.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "catalogue/Song.h"
#include "devtools/TestMap.h"
#include "engine/core/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/services/Analytics.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/MapData.h"
#include "modes/charactertest/CharacterConfig.h"
#include "modes/charactertest/CharacterSimulatorMusicController.h"
#include "modes/charactertest/CharacterTestSimulatorGameController.h"
#include "modes/charactertest/CharacterTestSimulatorGameControllerV2.h"
#include "modes/charactertest/GameCharTestSimulatorScene.h"
#include "modes/charactertest/GameCharTestSimulatorV2Scene.h"
#include "ui/GameObjectPool.h"

namespace character_test {

using gameplay_test::N;
using State = GameController::GameState;

// What every character-test game fixture shares: the engine, the game's
// scenes and play state, a recorder of the progression events, fingers or
// the mouse, and the ways to reach the notes and press the screen.
template <class Controller>
struct GameFixture {
  explicit GameFixture(bool mobile) {
    engine::Platform::Get().isMobile = mobile;
    RegisterGameScenes();
    auto recorder = std::make_unique<gameplay_test::RecordingAnalytics>();
    analytics = recorder.get();
    engine::Analytics::Install(std::move(recorder));
    GameProcessObject::Create(true);
    level = LevelController::ins.get();
  }

  // Loads `scene` and runs until the game plays with its music running.
  bool Load(const std::string& scene) {
    if (!app.LoadScene(scene)) return false;
    app.RunFrame();
    game = engine::FindObjectOfType<Controller>();
    return game && app.RunUntil([&] { return game->isPlaying() && MusicTime() > 0; }, 60 * 20);
  }

  float MusicTime() const { return game->musicController->GetCurrentTimePlay(); }
  bool RunUntilMusic(float time) {
    return app.RunUntil([&] { return game->isPlaying() && MusicTime() >= time; }, 60 * 60);
  }
  bool RunUntilState(State state) {
    return app.RunUntil([&] { return game->gameState() == state; }, 60 * 60);
  }

  // The box of the note starting at `start` (the player's or the opponent's), in any pool.
  BoxBase* Box(float start, bool player = true) const {
    std::vector<std::shared_ptr<GameObjectPool>> pools{game->boxSquarePool, game->boxSquareLongPool};
    for (const auto& [key, pool] : game->specialBoxPoolHash) pools.push_back(pool);
    for (const auto& pool : pools) {
      if (!pool) continue;
      for (const auto& object : pool->inUseObjects) {
        BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
        if (box && box->isOpponent != player && std::abs(box->noteStartTime - start) < 1e-3f) return box;
      }
    }
    return nullptr;
  }
  bool RunUntilBox(float start, bool player = true) {
    return app.RunUntil([&] { return Box(start, player) != nullptr; }, 60 * 60);
  }

  // The screen point at world x `x` and world height `y`.
  engine::Vec2 Screen(float x, float y) const {
    const engine::Vec3 at = game->mainCamera->WorldToScreenPoint({x, y, 0});
    return {at.x, at.y};
  }
  // The point of a lane at the tap area's height.
  engine::Vec2 Lane(int lane) const {
    return Screen(game->defaulBoxPos[static_cast<size_t>(lane)]->position().x, game->tTapArea->position().y);
  }
  void Finger(int finger, engine::TouchPhase phase, engine::Vec2 point) {
    app.world().Service<engine::InputSystem>().PushTouch(finger, phase, point, app.world().time().unscaledTime);
  }
  void Mouse(bool down, engine::Vec2 point) {
    app.world().Service<engine::InputSystem>().PushMouseButton(0, down, point, app.world().time().unscaledTime);
  }
  // A finger down at `point` for one frame, the frame run, the finger up.
  void Press(engine::Vec2 point, int finger = 0) {
    Finger(finger, engine::TouchPhase::Began, point);
    app.RunFrame();
    Finger(finger, engine::TouchPhase::Ended, point);
  }

  engine::testing::HeadlessEngine app{1.0 / 60};
  gameplay_test::RecordingAnalytics* analytics = nullptr;
  LevelController* level = nullptr;
  Controller* game = nullptr;
};

// "GameCharTestSimulator" on song1 of the character-test catalogue, its
// chart `notes` (song1's own with none), sung by the character at `index`
// of `config` (the built-in configuration with none).
struct SimulatorGame : GameFixture<CharacterTestSimulatorGameController> {
  static constexpr const char* kScene = "CharTestFixture";

  explicit SimulatorGame(bool mobile = true) : GameFixture(mobile) {}

  bool Start(const std::vector<N>& notes, int index = 0, std::shared_ptr<CharacterConfig> config = nullptr,
             float speedMultiple = 1) {
    level->currentCharacterIndex = index;
    level->StartGame(GameMode::CharacterTest, "song1", false);
    if (auto song = level->GetSong("song1")) song->speedMultiple = speedMultiple;
    const std::string chart = notes.empty() ? std::string() : gameplay_test::Chart(120, notes);
    engine::SceneRegistry::Register(kScene, [chart, config, before = beforeStart] {
      GameCharTestSimulatorScene::Build();
      auto* built = engine::FindObjectOfType<CharacterTestSimulatorGameController>(true);
      if (!chart.empty()) built->mapData->noteDatas = {gameplay_test::Text("fixture", chart)};
      built->config = config;
      if (before) before(*built);
    });
    return Load(kScene);
  }

  // Runs on the built scene before its first frame.
  std::function<void(CharacterTestSimulatorGameController&)> beforeStart;

  CharacterSimulatorMusicController* clock() const {
    return dynamic_cast<CharacterSimulatorMusicController*>(game->musicController.get());
  }
};

// "GameCharTestSimulatorV2" on song1 at hard: with `notes`, on a test stage
// playing them over `seconds` of silence; with none, on song1's own stage.
struct SimulatorGameV2 : GameFixture<CharacterTestSimulatorGameControllerV2> {
  explicit SimulatorGameV2(bool mobile = true) : GameFixture(mobile) {}

  bool Start(const std::vector<N>& notes, float seconds = 12) {
    if (!notes.empty()) {
      MapData* stage = TestMap::HoldNewStage("CharacterTestStage");
      stage->noteDatas = {gameplay_test::Text("fixture", gameplay_test::Chart(120, notes))};
      stage->musicInst = gameplay_test::SilentClip(seconds);
    }
    level->gameDifficultMode = Difficulty::hard;
    level->StartGame(GameMode::CharacterTestV2, "song1", false);
    return Load(std::string(SceneController::SCENE_GAME_CHARACTER_TEST_V2));
  }
};

}  // namespace character_test
