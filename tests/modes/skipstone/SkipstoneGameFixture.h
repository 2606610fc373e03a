#pragma once
// The real "SkipstoneGame" scene on song1, opened in a headless world: the
// game controller, its manager, the ball and the road it lays, and the
// fixtures built on it for the ball's hops and landings and for the
// controller's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "main/GameScenes.h"
#include "modes/skipstone/LevelGenerator.h"
#include "modes/skipstone/Platform.h"
#include "modes/skipstone/Player.h"
#include "modes/skipstone/SkipstoneGameController.h"
#include "modes/skipstone/SkipstoneGameManager.h"
#include "modes/skipstone/SkipstoneGameScene.h"
#include "modes/skipstone/SkipstoneLevelData.h"
#include "modes/skipstone/SkipstoneMusicController.h"
#include "util/RandomUtil.h"

namespace skipstone_test {

using namespace Skipstone;

class SkipstoneGame : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app{1.0 / 60};
  SkipstoneGameController* game = nullptr;
  SkipstoneGameManager* manager = nullptr;
  Player* ball = nullptr;
  LevelGenerator* road = nullptr;

  // song1 on normal, its scene's first frame run; a `songStart` above 0
  // makes the song start that far in.
  void Open(float songStart = 0) {
    RandomUtil::Seed(7);
    engine::Platform::Get().isMobile = true;
    engine::World::Current()->Service<engine::InputSystem>().set_touchSupported(true);
    RegisterGameScenes();
    GameProcessObject::Create(true);
    LevelController* level = LevelController::ins.get();
    level->gameDifficultMode = Difficulty::normal;
    level->StartGame(GameMode::SkipstoneFreePlay, "song1", false);
    if (songStart > 0) level->GetCurrentSong()->startTime = songStart;
    ASSERT_TRUE(app.LoadScene(SkipstoneGameScene::kName));
    app.RunFrame();
    game = engine::FindObjectOfType<SkipstoneGameController>();
    ASSERT_NE(game, nullptr);
    manager = SkipstoneGameManager::ins.get();
    ASSERT_NE(manager, nullptr);
    ball = manager->player.get();
    road = manager->levelGenerator.get();
  }
  // The same, running until the ball sets off.
  void Start() {
    Open();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(app.RunUntil([&] { return ball->isMoving; }, 900));
  }
  float MusicTime() const { return game->musicController->GetCurrentTimePlay(); }
  const Platform* Target() const {
    return ball->targetPlatform ? ball->targetPlatform->GetComponent<Platform>() : nullptr;
  }
  // The screen point whose ground ray meets the floor at x, at the ball's depth.
  engine::Vec2 FingerFor(float x) const {
    const engine::Vec3 at = ball->transform()->position();
    const engine::Vec3 screen = ball->mainCamera->WorldToScreenPoint({x, 0, at.z});
    return {screen.x, screen.y};
  }
};

// After a few landings: the platform the ball last left, and its time.
struct Standing {
  float z;
  float time;
};

class SkipstoneRules : public SkipstoneGame {
 protected:
  Standing RunToThirdLanding() {
    int landings = 0;
    const Platform* last = Target();
    EXPECT_TRUE(app.RunUntil(
        [&] {
          if (Target() != last) ++landings;
          last = Target();
          return landings >= 3;
        },
        60 * 10));
    const Platform* standing = ball->currentPlatform->GetComponent<Platform>();
    return {ball->currentPlatform->position().z, standing->timePlay};
  }
};

// Every sing, long sing and miss a stage character is asked for.
class RecordingCharacter : public Character {
  ENGINE_COMPONENT(RecordingCharacter)

 public:
  std::vector<std::string> calls;
  void Sing(int lane) override { calls.push_back("sing " + std::to_string(lane)); }
  void SingLongStart(int lane) override { calls.push_back("long start " + std::to_string(lane)); }
  void SingLongEnd(int lane) override { calls.push_back("long end " + std::to_string(lane)); }
  void MissNote(int lane) override { calls.push_back("miss " + std::to_string(lane)); }
};

// What the run has counted: the landings by rating, the misses, the notes
// passed.
struct Counts {
  int perfect, good, cool, bad, miss, passed;
  bool operator==(const Counts&) const = default;
  int landed() const { return perfect + good + cool + bad; }
};

class SkipstoneBall : public SkipstoneRules {
 protected:
  // Started, and past the two frames that pick up the first hop's platforms.
  void StartHopping() {
    Start();
    ASSERT_TRUE(app.RunUntil([&] { return ball->targetPlatform && ball->targetPlatformBack; }, 10));
  }
  // A recording character in place of the player's (or the opponent's).
  RecordingCharacter* Record(bool player) {
    auto* recorder = engine::GameObject::New(player ? "Hero" : "Rival")->AddComponent<RecordingCharacter>();
    (player ? game->mapData->myPlayer : game->mapData->opPlayer) = engine::Ref<Character>(recorder);
    return recorder;
  }
  Counts Counted() const {
    return {game->perfectCount, game->goodCount,  game->coolCount,
            game->badCount,     game->missCount,  game->passedPlayerBoxCount};
  }
  // The ball held still (no frame moves it) and put at the end of its hop,
  // `sideways` off the point 0.3 above the target, which stands at x 0; the
  // hop's step then lands it. Returns the platform it aimed at.
  Platform* LandSideways(float sideways) {
    ball->isMoving = false;
    Platform* target = ball->targetPlatform->GetComponent<Platform>();
    const engine::Vec3 at = target->transform()->position();
    target->transform()->set_position({0, at.y, at.z});
    ball->transform()->set_position({0, at.y + Player::kLandingLift, at.z});
    road->FixedUpdate();  // the road shows what is near the ball now
    ball->offsetX = sideways;
    ball->UpdateJump();
    return target;
  }
};

class SkipstoneController : public SkipstoneBall {
 protected:
  SkipstoneLevelData& Tiles() const {
    return *dynamic_cast<SkipstoneLevelData*>(game->musicController->levelData.get());
  }
  SkipstoneMusicController& Music() const { return *game->SkipstoneMusic(); }
  // The road's and the opponent's notes all seen by the camera already, the
  // ball still: nothing of the run turns the camera or sings meanwhile.
  void Quiet() {
    ball->isMoving = false;
    for (const auto& note : Tiles().listNotesData) note->isLineHandled = true;
  }
  static std::string Scene() { return engine::SceneManager::activeSceneName(); }
  void ExpectThemedRoad(const std::string& theme, bool tinted);
  void ExpectLeaveToTheList(bool withAd);
};

}  // namespace skipstone_test
