#pragma once
// The HUD as the game scene builds it (GameUIBuilder), over a probe game
// controller that skips the song set-up and records what the HUD asks of
// it, the play state with one song, a stage with a hero, the tap areas and
// a camera.
#include <memory>
#include <string>
#include <vector>

#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "hud/GameOverController.h"
#include "hud/GameUI.h"
#include "hud/GameUIBuilder.h"

namespace hud_test {

class ProbeGame : public GameController {
  ENGINE_COMPONENT(ProbeGame)

 public:
  int gameOvers = 0;
  int homes = 0;
  int loadsStarted = 0;
  std::vector<bool> revivals;  // the half-health argument of each revive
  std::vector<float> tapAreaMoves;
  // What had happened when ReplayLevel's state change arrived.
  int loadsBeforeReplay = -1;

  void Start() override {}
  void gameOver() override { ++gameOvers; }
  void GoToHome() override { ++homes; }
  void StartLoadNextLevel() override { ++loadsStarted; }
  // Counts the revive as the core does, without rewinding a song it never set up.
  void Revival(bool halfHealth) override {
    revivals.push_back(halfHealth);
    if (LevelController::ins) ++LevelController::ins->numRevival;
  }
  void UpdateTapAreaPosition(float duration) override { tapAreaMoves.push_back(duration); }
};

// An animator with the one trigger the game-over screen fires.
inline engine::Animator* ConfirmAnimator(engine::GameObject* on) {
  return on->AddComponent<engine::Animator>(engine::AnimatorController::FromString(
      R"({"name": "Custom", "parameters": [{"name": "Confirm", "type": "trigger"}],
          "defaultState": "Idle", "states": [{"name": "Idle"}]})"));
}

// With `addBar` and `addHud` the HUD is built with a mode's own health bar
// and HUD, as its game scene builds it.
struct HudFixture {
  explicit HudFixture(GameUIBuilder::AddHealthBar addBar = nullptr, GameUIBuilder::AddGameUI addHud = nullptr) {
    Build(addBar, addHud);
  }

  void Build(GameUIBuilder::AddHealthBar addBar = nullptr, GameUIBuilder::AddGameUI addHud = nullptr) {
    engine::World::Current()->BuildWithHooksHeld([&] {
      level = engine::GameObject::New("Play state")->AddComponent<LevelController>();
      level->songData = std::make_shared<SongData>();
      song = std::make_shared<Song>("song1", "song1", "Tune", "Singer", true, false, true, true);
      song->week = 1;

      camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
      camera->orthographicSize = 5.6f;
      engine::GameObject* root = engine::GameObject::New("GameController");
      game = root->AddComponent<ProbeGame>();
      root->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);
      game->baseBoxSpeed = 6;
      game->boxSpeed = 6;
      game->tTapArea = engine::GameObject::New("TapArea")->transform();
      game->tTapArea2 = engine::GameObject::New("TapArea2")->transform();
      stage = engine::GameObject::New("Stage")->AddComponent<MapData>();
      hero = engine::GameObject::New("Hero", stage->transform())->AddComponent<Character>();
      hero->transform()->set_position({-1.5f, -2, 0});
      stage->myPlayer = engine::Ref<Character>(hero);
      game->mapData = engine::Ref<MapData>(stage);
      hud = GameUIBuilder::Build(*game, camera, addBar, addHud);
      return 0;
    });
    // After the play state's own set-up, which builds its lists.
    level->listSong = {song};
  }

  // An object under the "GameUI" canvas by path, shown or not.
  engine::GameObject* Find(const std::string& path) const {
    engine::Transform* found = hud->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
  }
  engine::GameObject* GameOver() const { return hud->gGameOver.get(); }
  GameOverController* Screen() const { return GameOver()->GetComponent<GameOverController>(); }
  engine::Button* Button(const std::string& path) const { return Find(path)->GetComponent<engine::Button>(); }
  bool Shown(const std::string& path) const { return Find(path) && Find(path)->activeInHierarchy(); }

  std::vector<std::string> Sounds(engine::testing::HeadlessEngine& app) const {
    std::vector<std::string> names;
    for (const auto& shot : app.oneShots()) names.push_back(shot.clipName);
    return names;
  }

  LevelController* level = nullptr;
  std::shared_ptr<Song> song;
  engine::Camera* camera = nullptr;
  ProbeGame* game = nullptr;
  MapData* stage = nullptr;
  Character* hero = nullptr;
  GameUI* hud = nullptr;
};

}  // namespace hud_test
