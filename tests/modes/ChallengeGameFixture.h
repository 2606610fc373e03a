#pragma once
// A challenge game in the real challenge scene of the challenged mode
// ("GameChallenge", "GameChallengeDownToUp", "GameChallengeShooting"): a
// test stage through TestMap whose chart holds two late notes over a silent
// instrumental, the play state in the challenge mode on song1 of the
// built-in catalogue, and the sample map's c1 with a1 ("Miss < 3") as the
// playing pair (another by `challenge` and `achievement`, none with
// `withPair` false). A probe on the bus counts
// every activity class the game pushes, and holds them.
#include <memory>
#include <string>
#include <vector>

#include "../app/SceneFlowFixture.h"
#include "../gameplay/GameplayTestSupport.h"
#include "../gameplay/MusicFixture.h"
#include "ChallengeFixture.h"
#include "achievements/ActivityHandlerId.h"
#include "achievements/ChallengeBrokenActivity.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/GameRecordActivity.h"
#include "achievements/IGameActivityHandler.h"
#include "achievements/SongFinishedActivity.h"
#include "achievements/SongProgressActivity.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "devtools/TestMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/DataTransaction.h"

namespace challenge_game_test {

using gameplay_test::N;

// Takes every activity a challenge game pushes; kept across scene changes.
class GameActivityProbe : public engine::Component, public IGameActivityHandler {
  ENGINE_COMPONENT(GameActivityProbe)
  ACTIVITY_HANDLER(GameActivityProbe, SongProgressActivity, SongFinishedActivity, GameRecordActivity,
                   ChallengeBrokenActivity)

 public:
  static GameActivityProbe* Listen() {
    auto* holder = engine::GameObject::New("GameActivityProbe");
    engine::DontDestroyOnLoad(holder);
    auto* probe = holder->AddComponent<GameActivityProbe>();
    GameActivityCenter::Instance()->Register(*probe);
    return probe;
  }

  const std::string& Id() const override { return id_.value(); }
  void Handle(const std::shared_ptr<GameActivityBase>& activity) override { received.push_back(activity); }
  void Dispose() override {
    if (GameActivityCenter* center = GameActivityCenter::Instance()) center->Unregister(*this);
  }

  template <class Activity>
  std::vector<std::shared_ptr<Activity>> Of() const {
    std::vector<std::shared_ptr<Activity>> found;
    for (const auto& activity : received)
      if (typeid(*activity) == typeid(Activity)) found.push_back(std::static_pointer_cast<Activity>(activity));
    return found;
  }

  std::vector<std::shared_ptr<GameActivityBase>> received;

 private:
  ActivityHandlerId id_;
};

// A challenge controller's record and held scene load (protected members),
// read through a view that adds no state.
struct ControllerView : GameController {
  static std::shared_ptr<GameResultRecord> RecordOf(GameController& game) {
    return static_cast<ControllerView&>(game).resultRecord;
  }
  static std::shared_ptr<engine::SceneLoadOperation> HeldLoadOf(GameController& game) {
    return static_cast<ControllerView&>(game).sceneLoadOperation;
  }
};

struct Options {
  GameMode challenged = GameMode::FreePlay;
  bool withPair = true;
  std::string eventId = {};
  // The playing pair of the sample map.
  std::string challenge = "c1";
  std::string achievement = "a1";
};

class ChallengeGame {
 public:
  explicit ChallengeGame(Options options = {}) : options_(options) {
    RegisterGameScenes();
    GameProcessObject::Create(true);
    level = LevelController::ins.get();
    MapData* stage = TestMap::HoldNewStage("ChallengeStage");
    stage->noteDatas = {gameplay_test::Text("challenge", gameplay_test::Chart(120, {N(25, 0, 1), N(26, 0, 2)}))};
    stage->musicInst = gameplay_test::SilentClip(30);
    level->StartGame(GameMode::Challenge, "song1", false);
    level->gameModeChallenge = options.challenged;
    level->eventId = options.eventId;
    map = challenge_test::SampleMap();
    if (map && options.withPair) {
      c1 = challenge_test::ById(*map).at(options.challenge);
      c1->SetPlaying(challenge_test::AchievementOf(*c1, options.achievement));
    }
  }

  // The challenge scene of the challenged mode.
  std::string SceneName() const { return LevelController::GetSceneGameChallengeName(); }

  // Loads the challenge game scene and runs until it plays.
  bool Start() {
    if (!app.LoadScene(SceneName())) return false;
    game = engine::FindObjectOfType<GameController>();
    if (!game) return false;
    if (!app.RunUntil([&] { return game->isPlaying(); }, 600)) return false;
    probe = GameActivityProbe::Listen();
    return true;
  }

  const GameResultRecord* Record() const { return &game->GetResultRecord(); }
  static DataTransaction& HandOver() { return *DataTransaction::Instance(); }
  static std::string Scene() { return engine::SceneManager::activeSceneName(); }
  bool RunUntilScene(const std::string& name, int maxFrames = 600) {
    return app.RunUntil([&] { return Scene() == name; }, maxFrames);
  }

  engine::testing::HeadlessEngine app;
  LevelController* level = nullptr;
  std::shared_ptr<ChallengeRoadMap> map;
  std::shared_ptr<BaseChallenge> c1;
  GameController* game = nullptr;
  GameActivityProbe* probe = nullptr;

 private:
  Options options_;
};

}  // namespace challenge_game_test
