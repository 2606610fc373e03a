#pragma once
// The real game scene with a probe controller: "JudgingGame" is the game
// scene's own builder with its controller replaced by a copy of a subclass
// that records the slots the note box and judging call into other work
// (health, misses, scoring, lane animations) and decides when a box has
// passed the tap area. A fixture song plays a chart given as notes over a
// silent instrumental, on a stage whose touch effect counts its plays and
// whose rating anchor carries rating objects and texts.
#include <memory>
#include <string>
#include <vector>

#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "ReplacedControllerScene.h"
#include "app/GameProcessObject.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "catalogue/Song.h"
#include "devtools/TestMap.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/services/Haptics.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/StageContent.h"
#include "hud/TextScoreBonusEffect.h"
#include "hud/TouchEffect.h"
#include "media/MusicPlayer.h"
#include "ui/DoTrigger.h"

namespace judging_test {

using gameplay_test::N;

class ProbeController : public GameController {
  ENGINE_COMPONENT(ProbeController)

 public:
  ProbeController() = default;
  explicit ProbeController(const GameController& built) : GameController(built) {}

  struct Miss {
    int lane;
    int count;
  };
  std::vector<engine::Ref<BoxBase>> successes;  // HandleTouchSuccessNote
  std::vector<Miss> misses;                     // MissNote
  std::vector<int> scores;                      // updateScore's new scores
  std::vector<int> laneTaps;                    // PlayTouchAnim lanes
  int loopsStarted = 0;
  int loopsStopped = 0;
  // A box has passed the tap area once its world y is below this.
  float passBelowY = -1000;

  void HandleTouchSuccessNote(BoxBase* box) override { successes.emplace_back(box); }
  void MissNote(int lane, int count) override { misses.push_back({lane, count}); }
  void updateScore(int newScore) override { scores.push_back(newScore); }
  void PlayTouchAnim(int lane, bool /*downToUp*/) override { laneTaps.push_back(lane); }
  void StartLoopTouchAnim(int /*lane*/, bool /*downToUp*/) override { ++loopsStarted; }
  void StopLoopTouchAnime(int /*lane*/, bool /*downToUp*/) override { ++loopsStopped; }
  bool IsBoxPassTouchArea(BoxBase* box) override { return box->transform()->position().y < passBelowY; }
};

// Counts how often a touch effect's lane trigger fired; a copy (a pool
// growing from a shown effect) starts from 0.
class CountingTrigger : public DoTrigger {
  ENGINE_COMPONENT(CountingTrigger)

 public:
  CountingTrigger() = default;
  CountingTrigger(const CountingTrigger& other) : DoTrigger(other) {}

  int fired = 0;
  void Trigger() override { ++fired; }
};

inline constexpr const char* kSceneName = "JudgingGame";

inline void RegisterJudgingScene() { gameplay_test::RegisterGameSceneWith<ProbeController>(kSceneName); }

struct Options {
  float seconds = 30;
  float speedMultiple = 1;
  bool botPlay = false;
  Difficulty difficulty = Difficulty::normal;
};

class JudgingScene {
 public:
  explicit JudgingScene(double frame = 1.0 / 60) : app(frame) {}

  // Plays `notes` as song1's chart and runs until the game plays.
  ProbeController* Start(const std::vector<N>& notes, Options options = {}) {
    RegisterGameScenes();
    RegisterJudgingScene();
    GameProcessObject::Create(true);
    engine::Haptics::SetEnabled(true);
    LevelController* level = LevelController::ins.get();
    level->GetSong("song1")->speedMultiple = options.speedMultiple;
    level->gameDifficultMode = options.difficulty;
    level->StartGame(GameMode::FreePlay, "song1", false);
    level->isBotPlay = options.botPlay;

    MapData* stage = TestMap::HoldNewStage("FixtureStage");
    stage->noteDatas = {gameplay_test::Text("fixture", gameplay_test::Chart(120, notes))};
    stage->musicInst = gameplay_test::SilentClip(options.seconds);
    stage->tapEffect = engine::Ref<engine::GameObject>(BuildTouchEffect(stage->transform()));

    if (!app.LoadScene(kSceneName)) return nullptr;
    app.RunFrame();
    game = engine::FindObjectOfType<ProbeController>();
    if (!game || !app.RunUntil([&] { return game->isPlaying(); }, 600)) return nullptr;
    // The tap area slides in to its place as play starts; the hit line the
    // tests measure from is where it comes to rest.
    engine::TweenManager* tweens = engine::TweenManager::Current();
    if (!app.RunUntil([&] { return !tweens->IsTweening(game->tTapArea.get()); }, 120)) return nullptr;
    return game;
  }

  float LineY() const { return game->GetPerfectArea(false)->position().y; }
  float MusicTime() const { return game->musicController->GetCurrentTimePlay(); }
  float VocalVolume() const { return game->musicController->musicPlayer->voiceSource->volume(); }

  // Runs frames until the music time reaches `time`.
  bool RunToMusicTime(float time) {
    return app.RunUntil([&] { return MusicTime() >= time; }, 60 * 60);
  }

  // A box of the game's own pools, placed `pastLine` world units below the
  // hit line (negative: above it); size 2.8 and more is a long box.
  BoxBase* PlaceBox(bool isPlayer, int lane, float size, float pastLine, bool show = true) {
    BoxBase* box = game->CreateBox(MusicTime() + 2, 0, size, isPlayer, lane, 0, show, "", 60);
    const engine::Vec3 at = box->transform()->position();
    box->transform()->set_position({at.x, LineY() - pastLine, at.z});
    return box;
  }

  // Touches a box where it is, as the touch input does.
  bool Touch(BoxBase* box) {
    return box->touchedBox(LineY() - box->transform()->position().y,
                           game->boxsContainer->transform()->localPosition().y);
  }

  int EffectsShown() const {
    int fired = 0;
    for (const CountingTrigger* trigger : engine::FindObjectsOfType<CountingTrigger>(true)) fired += trigger->fired;
    return fired;
  }

  engine::testing::HeadlessEngine app;
  ProbeController* game = nullptr;

 private:
  static engine::GameObject* BuildTouchEffect(engine::Transform* parent) {
    engine::GameObject* effect = engine::GameObject::New("CountingEffect", parent);
    auto* touch = effect->AddComponent<TouchEffect>();
    touch->id = "counting";
    auto* trigger = effect->AddComponent<CountingTrigger>();
    touch->listTrigger.assign(4, engine::Ref<DoTrigger>(trigger));
    return effect;
  }
};

}  // namespace judging_test
