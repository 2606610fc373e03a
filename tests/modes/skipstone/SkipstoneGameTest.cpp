// The real "SkipstoneGame" scene on song1: the road it lays, a ball steered
// by one finger through the ground ray onto every platform, the landing's
// rating and score, the pools and platforms, and the controller's set-up.
// Then the ball's landings, misses and speed, and the controller's rules:
// the opponent's sings, the camera, the time skip, a miss's cost, the note
// theme, the coins, leaving, and the road laid after the audio.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../InterstitialReady.h"
#include "gameplay/EventBusFixture.h"
#include "rewards/LuckyItemFixture.h"

#include "achievements/ChallengeResult.h"
#include "app/GameConstants.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Ads.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "gameplay/Character.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/NoteThemeLookup.h"
#include "gameplay/TapAreaController.h"
#include "gameplay/TimeMusicTrigger.h"
#include "hud/HealthBar.h"
#include "hud/HitRating.h"
#include "hud/PreGameOverController.h"
#include "main/GameScenes.h"
#include "modes/skipstone/GameTheme.h"
#include "modes/skipstone/LevelGenerator.h"
#include "modes/skipstone/Platform.h"
#include "modes/skipstone/Player.h"
#include "modes/skipstone/Pool.h"
#include "modes/skipstone/RoundRingEffect.h"
#include "modes/skipstone/SkipstoneGameController.h"
#include "modes/skipstone/SkipstoneGameManager.h"
#include "modes/skipstone/SkipstoneGameScene.h"
#include "modes/skipstone/SkipstoneLevelConfig.h"
#include "modes/skipstone/SkipstoneLevelData.h"
#include "modes/skipstone/SkipstoneMusicController.h"
#include "modes/skipstone/TileNote.h"
#include "save/PlayerDataPrefs.h"
#include "save/SettingController.h"
#include "util/RandomUtil.h"

namespace {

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

TEST_F(SkipstoneGame, AFingerSteeredOntoEveryPlatformMissesNone) {
  Start();
  const float sensitivity = SettingController::PlayerSensitivity();
  const engine::Vec2 start = FingerFor(0);
  app.TouchBegin(0, start);
  app.RunFrame();
  const float startX = ball->touchStartPoint.x;
  int landings = 0;
  const Platform* last = nullptr;
  ASSERT_TRUE(app.RunUntil(
      [&] {
        const Platform* target = Target();
        if (target != last) ++landings;
        last = target;
        // The floor point whose travel from the start, times the
        // sensitivity, is the target's x.
        const float x = target ? target->transform()->position().x : 0;
        app.TouchMove(0, FingerFor(startX + x / sensitivity));
        return game->gameState() != GameController::GameState::PLAYING && MusicTime() > 9.5f;
      },
      60 * 30));
  EXPECT_GE(landings, 15);
  EXPECT_EQ(game->missCount, 0);
  EXPECT_GE(game->perfectCount, 1);
}

TEST_F(SkipstoneGame, TheRoadStartsInTheMiddleLaneWithoutANoteAndIsFullyLaid) {
  Start();
  ASSERT_EQ(road->activePlatforms.size(), size_t(road->platformsDrawn));
  ASSERT_EQ(road->backPlatforms.size(), road->activePlatforms.size());
  for (const auto& object : road->activePlatforms) {
    const Platform* platform = object->GetComponent<Platform>();
    EXPECT_GE(platform->currentLane, 0);
    EXPECT_LE(platform->currentLane, 4);
    EXPECT_FLOAT_EQ(object->transform()->position().x, road->laneX[platform->currentLane]);
  }
  // The ball has left the start: the platform it stands on is song1's first
  // player note or later, each later one a note of the player's side.
  for (size_t i = 1; i < road->activePlatforms.size(); ++i) {
    const Platform* platform = road->activePlatforms[i]->GetComponent<Platform>();
    if (platform->noteData) {
      EXPECT_TRUE(platform->noteData->mustHit);
    }
  }
}

TEST_F(SkipstoneGame, LandingsAreRatedByDistanceWithEachBoundIncluded) {
  struct Case {
    float distance;
    HitRating rating;
  };
  for (const Case& c : std::vector<Case>{{0, HitRating::PERFECT},
                                         {0.6f, HitRating::PERFECT},
                                         {0.61f, HitRating::GOOD},
                                         {0.8f, HitRating::GOOD},
                                         {1.2f, HitRating::COOL},
                                         {1.21f, HitRating::BAD}})
    EXPECT_EQ(SkipstoneGameManager::RatingOf(c.distance), c.rating) << c.distance;
}

TEST_F(SkipstoneGame, ALandingScoresWithTheComboBonusAndBadStillRaisesTheCombo) {
  Start();
  game->score = 0;
  game->combo = 0;
  manager->AddScore(0.1f);
  EXPECT_EQ(game->score, 2);
  EXPECT_EQ(game->combo, 1);
  game->combo = 10;
  const int before = game->score;
  manager->AddScore(0.1f);
  EXPECT_EQ(game->score - before, 12);
  const int beforeBad = game->score;
  manager->AddScore(5);
  EXPECT_EQ(game->score, beforeBad);
  EXPECT_EQ(game->combo, 12);
}

TEST_F(SkipstoneGame, TheRingIsTakenInTheThemeColourAndComesBackAfterThreeSeconds) {
  Start();
  // No landing of the ball's own takes a ring meanwhile.
  ball->isMoving = false;
  Pool* rings = manager->roundRingPool.get();
  ASSERT_NE(rings, nullptr);
  const size_t waiting = rings->count();
  manager->AddScore(0.1f);
  EXPECT_EQ(rings->count(), waiting - 1);
  const RoundRingEffect* shown = nullptr;
  for (RoundRingEffect* ring : engine::FindObjectsOfType<RoundRingEffect>())
    if (ring->gameObject()->activeInHierarchy() && ring->pool.get() == rings) shown = ring;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetComponent<engine::SpriteRenderer>()->color, manager->gameTheme->currentGameColor);
  app.RunFor(2.9);
  EXPECT_EQ(rings->count(), waiting - 1);
  app.RunFor(0.2);
  EXPECT_EQ(rings->count(), waiting);
}

TEST_F(SkipstoneGame, APoolHandsOutFirstInFirstOutAndMakesOneWhenEmpty) {
  engine::GameObject* item = engine::GameObject::New("Item");
  item->SetActive(false);
  auto* pool = engine::GameObject::New("Pool")->AddComponent<Pool>();
  pool->startAmount = 0;
  pool->itemPrefab = engine::Ref<engine::GameObject>(item);
  app.RunFrame();
  EXPECT_EQ(pool->count(), 0u);
  engine::GameObject* first = pool->GetItem();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->activeSelf());
  engine::GameObject* second = pool->GetItem();
  first->set_name("renamed");
  pool->ReturnItem(first, false);
  pool->ReturnItem(second, false);
  EXPECT_EQ(first->name(), "Item");
  EXPECT_EQ(pool->GetItem(), first);
  EXPECT_EQ(pool->GetItem(), second);
}

TEST_F(SkipstoneGame, TheStageIsScaledAndItsAnimationsAndIntroZoomSkipped) {
  Start();
  EXPECT_TRUE(game->isIntroZoomDone);
  EXPECT_TRUE(game->isMustHit);
  ASSERT_TRUE(game->mapData);
  EXPECT_FLOAT_EQ(game->mapData->transform()->localScale().x, SkipstoneGameController::kStageScale);
  EXPECT_EQ(ball->mainCamera->tiltDegrees, 60);
  EXPECT_NE(ball->mainCamera.get(), game->mainCamera.get());
  EXPECT_EQ(game->mainCamera->tiltDegrees, 0);
}

// The platforms are the targets: no tap area of any kind shows over the
// road, not even the stage's own four-lane one.
TEST_F(SkipstoneGame, NoTapAreaShowsOnceTheBallRuns) {
  Start();
  ASSERT_TRUE(game->mapData && game->mapData->tapArea) << "song1's stage brings a tap area";
  EXPECT_FALSE(game->mapData->tapArea->activeInHierarchy());
  EXPECT_TRUE(engine::FindObjectsOfType<TapAreaController>().empty()) << "no active tap area in the scene";
}

TEST_F(SkipstoneGame, TheBallRunsAtFifteenUnitsASecondOnSong1) {
  Start();
  EXPECT_FLOAT_EQ(ball->SpeedMoving, 15);
  const float z = ball->transform()->position().z;
  app.RunFor(0.5);
  EXPECT_NEAR(ball->transform()->position().z - z, 7.5f, 0.3f);
}

TEST_F(SkipstoneGame, StoppingHandsTheBallToPhysicsAndItFalls) {
  Start();
  ball->StopMoving();
  const float y = ball->jumpingPart->transform()->position().y;
  app.RunFor(1);
  EXPECT_LT(ball->jumpingPart->transform()->position().y, y - 3);
}

}  // namespace

namespace {

using namespace Skipstone;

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

TEST_F(SkipstoneBall, TheDragSteersTheBallButNeverMoreThanFiveOffTheRoad) {
  StartHopping();
  struct Case {
    float fingerTravel;  // world units along the ground
    float offset;
  };
  const float sensitivity = SettingController::PlayerSensitivity();
  for (const Case& c : std::vector<Case>{{1, 1 * sensitivity}, {15, 5}, {-15, -5}, {-1, -1 * sensitivity}}) {
    app.TouchBegin(0, FingerFor(0));
    app.RunFrame();
    const float startX = ball->touchStartPoint.x;
    for (int frame = 0; frame < 40; ++frame) {
      app.TouchMove(0, FingerFor(startX + c.fingerTravel));
      app.RunFrame();
      EXPECT_LE(std::fabs(ball->offsetX), Player::kMaxOffsetX);
    }
    EXPECT_NEAR(ball->offsetX, c.offset, 1e-3f) << c.fingerTravel;
    EXPECT_NEAR(ball->jumpingPart->transform()->localPosition().x, c.offset, 1e-3f);
    app.TouchEnd(0, FingerFor(startX + c.fingerTravel));
    app.RunFrame();
  }
}

TEST_F(SkipstoneBall, AFramePastTheTargetLandsOnceAndTheNextHopStartsThere) {
  StartHopping();
  const engine::Transform* target = ball->targetPlatform.get();
  const engine::Vec3 at = ball->transform()->position();
  // One frame (a quarter unit at 15 a second) carries the root past it.
  ball->transform()->set_position({at.x, at.y, target->position().z - 0.1f});
  const Counts before = Counted();
  app.RunFrame();
  EXPECT_EQ(ball->currentPlatform.get(), target);
  EXPECT_NE(ball->targetPlatform.get(), target);
  const Counts landed = Counted();
  EXPECT_EQ(landed.passed, before.passed + 1);
  EXPECT_EQ(landed.landed() + landed.miss, before.landed() + before.miss + 1);
  app.RunFrame();
  EXPECT_EQ(Counted(), landed) << "the next frame only starts the new hop";
  EXPECT_LT(ball->jumpProgress, 1);
}

TEST_F(SkipstoneBall, ALandingIsRatedByTheManagerAndLooksPerfectOnlyBelowTheBound) {
  StartHopping();
  struct Case {
    float sideways;
    bool perfectLook;
    Counts added;
  };
  for (const Case& c : std::vector<Case>{{0.59f, true, {1, 0, 0, 0, 0, 1}},
                                         {SkipstoneLevelConfig::perfectDistance, false, {1, 0, 0, 0, 0, 1}},
                                         {0.7f, false, {0, 1, 0, 0, 0, 1}},
                                         {1.1f, false, {0, 0, 1, 0, 0, 1}}}) {
    Platform* target = ball->targetPlatform->GetComponent<Platform>();
    target->anim->ResetTrigger(Platform::kHitTrigger);
    target->anim->ResetTrigger(Platform::kPerfectTrigger);
    game->healthBar->currentHealth = 10;
    const Counts before = Counted();
    EXPECT_EQ(LandSideways(c.sideways), target);
    const Counts after = Counted();
    EXPECT_EQ((Counts{after.perfect - before.perfect, after.good - before.good, after.cool - before.cool,
                      after.bad - before.bad, after.miss - before.miss, after.passed - before.passed}),
              c.added)
        << c.sideways;
    EXPECT_TRUE(target->anim->GetBool(Platform::kHitTrigger));
    EXPECT_EQ(target->anim->GetBool(Platform::kPerfectTrigger), c.perfectLook) << c.sideways;
    EXPECT_FLOAT_EQ(game->healthBar->currentHealth, 11) << "a landing heals 1";
    EXPECT_EQ(ball->currentPlatform.get(), target->transform());
  }
}

TEST_F(SkipstoneBall, OfASplitHoldOnlyTheFirstPieceStartsTheLongSingAndTheLastEndsIt) {
  StartHopping();
  RecordingCharacter* hero = Record(true);
  struct Case {
    float length;
    bool holdPart, holdEnd;
    std::vector<std::string> calls;
  };
  const float twoSteps = 2 * SkipstoneLevelConfig::holdStep;
  for (const Case& c : std::vector<Case>{{1, false, false, {"long start 1"}},
                                         {1, true, false, {}},
                                         {1, true, true, {"long end 1"}},
                                         {twoSteps, false, false, {"sing 1"}},
                                         {twoSteps, true, true, {"sing 1"}},
                                         {0, false, false, {"sing 1"}}}) {
    Platform* target = ball->targetPlatform->GetComponent<Platform>();
    auto note = std::make_shared<TileNote>(0, target->timePlay, 1, true, c.length, "");
    note->isHoldPart = c.holdPart;
    note->isHoldEnd = c.holdEnd;
    target->noteData = note;
    target->noteID = 1;
    hero->calls.clear();
    LandSideways(0);
    EXPECT_EQ(hero->calls, c.calls) << c.length << " " << c.holdPart << c.holdEnd;
  }
}

TEST_F(SkipstoneBall, AMissFlashesTheRoadBelowAdvancesAndReportsThePlatformsId) {
  StartHopping();
  RecordingCharacter* hero = Record(true);
  Platform* back = ball->targetPlatformBack->GetComponent<Platform>();
  const Platform* aimed = ball->targetPlatform->GetComponent<Platform>();
  const int id = aimed->noteID;
  const Counts before = Counted();
  EXPECT_EQ(LandSideways(Player::kMaxOffsetX), aimed);
  EXPECT_EQ(ball->currentPlatform.get(), aimed->transform()) << "a miss costs no time";
  const Counts after = Counted();
  EXPECT_EQ(after.miss, before.miss + 1);
  EXPECT_EQ(after.passed, before.passed + 1);
  EXPECT_EQ(after.landed(), before.landed());
  ASSERT_FALSE(hero->calls.empty());
  for (const std::string& call : hero->calls) EXPECT_EQ(call, "miss " + std::to_string(id));
  app.RunFor(0.1);
  EXPECT_GT(back->meshRenderer->material().color.a, 0.5f) << "the road below lights up";
  app.RunFor(0.6);
  EXPECT_FLOAT_EQ(back->meshRenderer->material().color.a, 0) << "and ends clear";
}

TEST_F(SkipstoneBall, TheSpeedFollowsTheSongsMultipleAndTheModifiersAndNeverDropsBelowTheLeast) {
  StartHopping();
  std::shared_ptr<Song> song = LevelController::ins->GetCurrentSong();
  ASSERT_TRUE(song);
  struct Case {
    const char* name;
    float offsetSpeed, multiple;
    bool speedUp, speedDown;
    float speed;
    bool warned;
  };
  const float base = SkipstoneLevelConfig::baseSpeed;
  const float least = Player::kLeastSpeedShare * base;
  const Case cases[] = {
      {"chart speed 1, multiple 1", 0, 1, false, false, base, false},
      {"the song's multiple", 0, 2, false, false, 2 * base, false},
      {"a chart speed of 1.5", 3.125f, 1, false, false, base + 3.125f, false},
      {"sped up", 0, 1, true, false, base * GameConstants::BOOST_SPEED_FACTOR, false},
      {"slowed down", 0, 1, false, true, base * GameConstants::BOOST_SPEED, false},
      {"a crawl", -14, 1, false, false, least, true},
      {"a standstill", 0, 0, false, false, least, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.logs().Clear();
    game->musicController->levelData->offsetSpeed = c.offsetSpeed;
    song->speedMultiple = c.multiple;
    GameplayModifiers::isSpeedUp = c.speedUp;
    GameplayModifiers::isSpeedDown = c.speedDown;
    ball->ChangeSpeed();
    EXPECT_FLOAT_EQ(ball->SpeedMoving, c.speed);
    EXPECT_EQ(app.logs().Contains("replaced by 1.5"), c.warned);
  }
  GameplayModifiers::ClearAll();
}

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

TEST_F(SkipstoneController, TheOpponentSingsOneDueNotePerFrameAndEachPieceOfAHold) {
  StartHopping();
  Quiet();
  RecordingCharacter* rival = Record(false);
  struct Piece {
    int id;
    float length;
    bool holdPart, holdEnd;
  };
  struct Case {
    const char* name;
    std::vector<Piece> notes;
    std::vector<std::vector<std::string>> frames;  // the rival's calls, frame by frame
  };
  const float twoSteps = 2 * SkipstoneLevelConfig::holdStep;
  const Case cases[] = {
      {"a short note", {{2, 0, false, false}}, {{"sing 2", "sing 2"}, {}}},
      {"a hold of two steps", {{1, twoSteps, false, false}, {1, twoSteps, true, true}},
       {{"sing 1", "sing 1"}, {"sing 1", "sing 1"}, {}}},
      {"a long hold",
       {{3, 1, false, false}, {3, 1, true, false}, {3, 1, true, false}, {3, 1, true, true}},
       {{"long start 3", "sing 3"}, {"sing 3"}, {"sing 3"}, {"long end 3", "sing 3"}, {}}},
      {"three due together",
       {{0, 0, false, false}, {1, 0, false, false}, {2, 0, false, false}},
       {{"sing 0", "sing 0"}, {"sing 1", "sing 1"}, {"sing 2", "sing 2"}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkipstoneLevelData::TileList notes;
    // All of them due by now, on the opponent's side.
    const float due = MusicTime() - 0.5f;
    for (const Piece& p : c.notes) {
      auto note = std::make_shared<TileNote>(int(notes.size()), due, p.id, !game->isMustHit, p.length, "");
      note->isHoldPart = p.holdPart;
      note->isHoldEnd = p.holdEnd;
      note->isLineHandled = true;
      notes.push_back(note);
    }
    Tiles().listNotesData = notes;
    Music().currentOpNoteIndex = 0;
    for (const auto& frame : c.frames) {
      rival->calls.clear();
      app.RunFrame();
      EXPECT_EQ(rival->calls, frame);
    }
  }
}

TEST_F(SkipstoneController, TheCameraTurnsToTheSideWhoseNotesComeAndNoMoreThanOnceASecond) {
  StartHopping();
  Quiet();
  enum Side { kNone = -1, kOpponent = 0, kPlayer = 1 };
  struct Case {
    const char* name;
    bool first;  // no note before it
    Side side, next;
    float sinceChange;
    bool onOpponentBefore, onOpponentAfter, turned;
  };
  const float least = GameConstants::MINTCF;
  const Case cases[] = {
      {"the first note shows its next note's side at once", true, kPlayer, kOpponent, 0, false, true, true},
      {"a first note alone shows its own side", true, kPlayer, kNone, 0, true, false, true},
      {"a side change is anticipated a note ahead", false, kPlayer, kOpponent, least + 0.5f, false, true, true},
      {"but not within the least time", false, kPlayer, kOpponent, least - 0.5f, false, false, false},
      {"a note of the side not shown turns the camera", false, kOpponent, kOpponent, least + 0.5f, false, true, true},
      {"not within the least time either", false, kOpponent, kOpponent, least - 0.5f, false, false, false},
      {"a note of the side shown keeps it", false, kPlayer, kPlayer, least + 5, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto note = std::make_shared<TileNote>(1, 5, 0, c.side == kPlayer, 0, "");
    auto before = std::make_shared<TileNote>(0, 4, 0, true, 0, "");
    auto after = std::make_shared<TileNote>(2, 6, 0, c.next == kPlayer, 0, "");
    if (!c.first) note->prev = before;
    if (c.next != kNone) note->next = after;
    game->isFocusOnOpponent = c.onOpponentBefore;
    const float now = engine::Time::timeSinceLevelLoad();
    game->lastFocusChangeTime = now - c.sinceChange;
    game->OnBoxTriggerPrefectLine(note.get());
    EXPECT_EQ(game->isFocusOnOpponent, c.onOpponentAfter);
    EXPECT_TRUE(note->isLineHandled) << "checked once, turned or not";
    EXPECT_EQ(game->lastFocusChangeTime == now, c.turned);
    // Handled: a second arrival, however late, changes nothing.
    game->isFocusOnOpponent = c.onOpponentBefore;
    game->lastFocusChangeTime = now - 100;
    game->OnBoxTriggerPrefectLine(note.get());
    EXPECT_EQ(game->isFocusOnOpponent, c.onOpponentBefore);
  }
  game->OnBoxTriggerPrefectLine(static_cast<TileNote*>(nullptr));  // a platform without a note
}

TEST_F(SkipstoneController, FocusingACharacterPansTheStageOnBothAxesInHalfASecond) {
  StartHopping();
  Quiet();
  engine::Transform* stage = game->background->transform();
  Character* hero = game->mapData->myPlayer.get();
  ASSERT_NE(hero, nullptr);
  engine::GameObject* mark = engine::GameObject::New("FocusMark");
  mark->transform()->set_position({3, 2, 0});
  hero->focusCameraTranform = engine::Ref<engine::Transform>(mark->transform());
  const engine::Vec3 from = stage->localPosition();
  const engine::Vec3 target{from.x - 3, from.y - 2, from.z};
  game->FocusCharacter(hero);
  EXPECT_EQ(game->focusedCharacter.get(), hero);
  app.RunFor(0.25);
  const engine::Vec3 half = stage->localPosition();
  EXPECT_TRUE(half.x < from.x && half.x > target.x) << half.x;
  EXPECT_TRUE(half.y < from.y && half.y > target.y) << half.y;
  app.RunFor(0.3);
  EXPECT_NEAR(stage->localPosition().x, target.x, 1e-3f);
  EXPECT_NEAR(stage->localPosition().y, target.y, 1e-3f);

  game->FocusCharacter(nullptr);
  EXPECT_EQ(game->focusedCharacter.get(), nullptr);
  app.RunFor(0.55);
  EXPECT_EQ(stage->localPosition(), (engine::Vec3{0, 0, from.z})) << "no one to show: the stage centred";

  game->isFocusingObject = true;
  game->FocusCharacter(hero);
  app.RunFor(0.55);
  EXPECT_EQ(game->focusedCharacter.get(), nullptr) << "a held focus is kept";
  EXPECT_EQ(stage->localPosition(), (engine::Vec3{0, 0, from.z}));
}

TEST_F(SkipstoneController, ASkipReplaysTheTimedEffectsUpToTheNewTimeWithinTheCallAndTakesTheNotesBefore) {
  StartHopping();
  Quiet();
  struct Case {
    const char* name;
    float at, skip, timeScale;
    std::vector<std::string> fired;  // of the effects and chart events at 0.5, 3.9, 8.9 and 9.5 s
  };
  // song1 lasts about 12 s.
  const Case cases[] = {
      {"5 s from 4", 4, 5, 1, {"0.5", "3.9", "8.9"}},
      {"5 s from 4 with the clock stopped", 4, 5, 0, {"0.5", "3.9", "8.9"}},
      {"nothing from 0", 0, 0, 1, {}},
  };
  const std::vector<std::pair<float, std::string>> moments = {
      {0.5f, "0.5"}, {3.9f, "3.9"}, {8.9f, "8.9"}, {9.5f, "9.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Time::set_timeScale(c.timeScale);
    app.RunFrame();  // the frame's time step follows the scale
    Music().resetData();
    Music().SetTimePlayMusic(c.at);
    std::vector<TimeMusicTrigger*> triggers;
    gameplay_test::EventBusFixture events;
    for (const auto& [time, label] : moments) {
      triggers.push_back(engine::GameObject::New("Effect")->AddComponent<TimeMusicTrigger>());
      triggers.back()->timeTrigger = time;
      events.Add(GameEventPoint::DATA_MUSIC_TRIGGER, int(triggers.size()), "", true, label)->AddTime(time);
    }
    events.runner->ExportNoteEventData();
    game->SkipTime(c.skip);
    const float target = c.at + c.skip;
    EXPECT_NEAR(MusicTime(), target, 0.02f);
    std::vector<std::string> fired;
    for (size_t i = 0; i < triggers.size(); ++i)
      if (triggers[i]->isTriggered) fired.push_back(moments[i].second);
    EXPECT_EQ(fired, c.fired) << "the stage's timed effects";
    EXPECT_EQ(events.fired, c.fired) << "the chart events";
    for (const auto& note : Tiles().listNotesData) EXPECT_EQ(note->isTaken, note->time < target) << note->time;
    for (TimeMusicTrigger* trigger : triggers) engine::DestroyImmediate(trigger->gameObject());
    engine::DestroyImmediate(events.bus->gameObject());
    engine::DestroyImmediate(events.runner->gameObject());
  }
  engine::Time::set_timeScale(1);
}

TEST_F(SkipstoneController, AMissIsAWrongNoteThatCostsTheDefaultDamageOrTheStagesUnlessALuckyItemSparesIt) {
  StartHopping();
  Quiet();
  ASSERT_TRUE(PreGameOverController::Instance);
  game->mapData->hpReduceWhenPressWrong = 7;
  lucky_test::LuckyItems lucky;
  LuckyItemController* protection = lucky.Add({.wrongTapProtection = true});
  struct Case {
    const char* name;
    float defaultDamage;  // -1: as the game set it
    bool luckyItem;
    float lost;
  };
  const Case cases[] = {
      {"the default damage", -1, false, float(GameConstants::HDCSAM)},
      {"no default damage: the stage's", 0, false, 7},
      {"a lucky item", -1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.defaultDamage >= 0) game->damageReceivedWhenMissNote = c.defaultDamage;
    if (c.luckyItem) lucky_test::LuckyItems::Taken(*protection);
    PreGameOverController::Instance->gameOverReason = GameOverReason::NONE;
    const float health = game->healthBar->currentHealth;
    game->MissPressButton(1, false);
    EXPECT_FLOAT_EQ(health - game->healthBar->currentHealth, c.lost);
    EXPECT_EQ(PreGameOverController::Instance->gameOverReason, GameOverReason::WRONG_NOTE);
    game->damageReceivedWhenMissNote = float(GameConstants::HDCSAM);
  }
  lucky.Destroy();
}

TEST_F(SkipstoneController, TheStageStartsAndEndsWithoutAnimationsAndNoteEventsOfTouchesNeverFire) {
  Start();
  for (auto* list : {&game->mapData->listStartAnimation, &game->mapData->listEndAnimation,
                     &game->mapData->listLoseAnimation}) {
    EXPECT_TRUE(list->empty());
    list->emplace_back(engine::GameObject::New("Animation"));
  }
  game->CheckSkipMapAnimations();
  EXPECT_TRUE(game->mapData->listStartAnimation.empty());
  EXPECT_TRUE(game->mapData->listEndAnimation.empty());
  EXPECT_TRUE(game->mapData->listLoseAnimation.empty());

  gameplay_test::EventBusFixture events;
  using Point = GameEventPoint;
  const auto touched = events.Add(Point::TOUCHED_NOTE, 1, "", true, "touched");
  const auto missed = events.Add(Point::MISS_NOTE, 1, "", true, "missed");
  const auto generated = events.Add(Point::GENERATE_NOTE, 1, "", true, "generated");
  game->OnGameReady();
  EXPECT_EQ(touched->eventType, Point::NONE);
  EXPECT_EQ(missed->eventType, Point::NONE);
  EXPECT_TRUE(touched->ignoreGenerateNote && missed->ignoreGenerateNote);
  EXPECT_EQ(generated->eventType, Point::GENERATE_NOTE);
}

// The icons of the platforms laid with `theme` stored, tinted or not.
void SkipstoneController::ExpectThemedRoad(const std::string& theme, bool tinted) {
  engine::PreferenceStore::Default().SetString(NoteThemeLookup::kThemeKey, theme);
  PlayerDataPrefs::SetNoteColor(theme, {0.25f, 0.5f, 0.75f, 1});
  StartHopping();
  EXPECT_EQ(game->appliedCosmetics.note, theme);
  int dressed = 0;
  for (const auto& object : road->activePlatforms) {
    const Platform* platform = object->GetComponent<Platform>();
    if (!platform->noteData) continue;
    ++dressed;
    const engine::Color colour = platform->sprite->color;
    EXPECT_EQ(colour.r == 0.25f && colour.g == 0.5f && colour.b == 0.75f, tinted);
  }
  EXPECT_GE(dressed, 3);
}

TEST_F(SkipstoneController, AStoredNoteThemeColoursThePlatformsIcons) { ExpectThemedRoad("neon", true); }
TEST_F(SkipstoneController, TheDefaultNotesLeaveTheIconsUntinted) { ExpectThemedRoad("default-note", false); }

TEST_F(SkipstoneController, AWonSongPaysItsBonusOrTheModesDefaultAndALostOneNothing) {
  Start();
  std::shared_ptr<Song> song = LevelController::ins->GetCurrentSong();
  const int own = song->numCoinBonusNormal;
  struct Case {
    const char* name;
    ChallengeResult result;
    int songBonus;
    int coins;
  };
  const Case cases[] = {
      {"won song1 on normal", ChallengeResult::WIN, own, 20},
      {"won, no bonus of its own", ChallengeResult::WIN, -1, GameConstants::NCOINBESTH},
      {"lost", ChallengeResult::LOSE, own, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    song->numCoinBonusNormal = c.songBonus;
    EXPECT_EQ(game->GetCoinBonus(c.result), c.coins);
  }
  EXPECT_EQ(GameConstants::NCOINBESTH, 5);
}

// Leaving by the base's way home, with or without an interstitial shown.
void SkipstoneController::ExpectLeaveToTheList(bool withAd) {
  Start();
  if (withAd) modes_test::MakeInterstitialReady(app);
  const double start = app.world().time().time;
  game->GoToHome();
  app.RunFrames(55);
  EXPECT_EQ(Scene(), SkipstoneGameScene::kName) << "the leave waits 1 s";
  if (withAd) {
    ASSERT_TRUE(app.RunUntil([] { return engine::Ads::Get().isShowingFullScreen(); }, 60));
    EXPECT_EQ(Scene(), SkipstoneGameScene::kName) << "nothing loads while the ad is up";
  }
  ASSERT_TRUE(app.RunUntil([] { return Scene() == SceneController::SCENE_LEVEL_SELECT_SKIPSTONE; }, 300));
  EXPECT_GE(app.world().time().time - start, 1.0);
}

TEST_F(SkipstoneController, LeavingWaitsASecondThenOpensTheSkipstoneList) { ExpectLeaveToTheList(false); }
TEST_F(SkipstoneController, LeavingWaitsForAShownAdToClose) { ExpectLeaveToTheList(true); }

TEST_F(SkipstoneController, TheRoadIsLaidASecondAfterTheAudioAndALaterStartIsSkippedTo) {
  Open(5);
  SkipstoneMusicController& music = Music();
  ASSERT_TRUE(app.RunUntil([&] { return music.totalTimePlay > 0; }, 600)) << "the audio loads";
  const double loaded = app.world().time().time;
  // Played, moved on to the start and paused there, the notes before it passed.
  EXPECT_NEAR(MusicTime(), 5, 0.02f);
  for (const auto& note : Tiles().listNotesData) EXPECT_EQ(note->isTaken, note->time < 5) << note->time;
  app.RunFrame();
  EXPECT_NEAR(MusicTime(), 5, 0.02f);
  EXPECT_TRUE(road->activePlatforms.empty());
  app.RunFor(0.9);
  EXPECT_TRUE(road->activePlatforms.empty()) << "not before a second has passed";
  ASSERT_TRUE(app.RunUntil([&] { return !road->activePlatforms.empty(); }, 30));
  EXPECT_NEAR(app.world().time().time - loaded, SkipstoneMusicController::kInitGameDelay, 0.05);
  for (const auto& object : road->activePlatforms) {
    if (const auto& note = object->GetComponent<Platform>()->noteData) {
      EXPECT_GE(note->time, 5);
    }
  }
}

// The rule of every clock: a start at or beyond the audio's end plays from 0
// (a catalogue's start of 1e6 s once replayed a million seconds of effects
// and never let the road be laid).
TEST_F(SkipstoneController, AStartBeyondTheAudiosEndPlaysFromTheBeginning) {
  Open(1e6f);
  SkipstoneMusicController& music = Music();
  ASSERT_TRUE(app.RunUntil([&] { return music.totalTimePlay > 0; }, 600)) << "the audio loads";
  EXPECT_EQ(music.currentSong->startTime, 0);
  EXPECT_LT(MusicTime(), 0.1f);
  for (const auto& note : Tiles().listNotesData) EXPECT_FALSE(note->isTaken) << note->time;
  ASSERT_TRUE(app.RunUntil([&] { return !road->activePlatforms.empty(); }, 90)) << "the road is laid";
}

TEST_F(SkipstoneController, InBotPlayALandingRatesAndCountsButScoresNothing) {
  StartHopping();
  Quiet();
  LevelController::ins->isBotPlay = true;
  const int score = game->score, combo = game->combo, perfect = game->perfectCount, cool = game->coolCount;
  const int texts = game->ratingSortOrder;
  manager->AddScore(0.1f);
  manager->AddScore(1);
  EXPECT_EQ(game->score, score);
  EXPECT_EQ(game->combo, combo + 2);
  EXPECT_EQ(game->perfectCount, perfect + 1);
  EXPECT_EQ(game->coolCount, cool + 1);
  EXPECT_EQ(game->ratingSortOrder, texts + 2) << "a rating text for each";
  EXPECT_EQ(game->ratingComboText, std::to_string(combo + 2));
}

TEST_F(SkipstoneRules, APauseAndARevivalPutTheBallOnItsLastPlatformAndItSetsOffAgain) {
  Start();
  for (const bool revival : {false, true}) {
    const Standing standing = RunToThirdLanding();
    app.RunFrames(5);  // on the way to the next platform
    if (revival) {
      game->Revival(false);
    } else {
      game->PauseGame();
    }
    EXPECT_FALSE(ball->isMoving);
    EXPECT_FLOAT_EQ(ball->transform()->position().z, standing.z);
    EXPECT_FLOAT_EQ(ball->jumpingPart->transform()->localPosition().y, 0);
    EXPECT_NEAR(MusicTime(), standing.time, 0.02f);
    if (!revival) game->ResumeGame();
    ASSERT_TRUE(app.RunUntil([&] { return ball->isMoving; }, 60 * 6)) << (revival ? "revival" : "pause");
    EXPECT_GE(MusicTime(), standing.time);
  }
}

TEST_F(SkipstoneRules, AMissCostsTheMapsDamageUnlessAModifierSparesIt) {
  Start();
  ball->isMoving = false;  // the ball's own landings stay out of the count
  game->damageReceivedWhenMissNote = 0;
  game->mapData->hpReduceWhenPressWrong = 7;
  struct Case {
    bool ghostTap;
    float lost;
  };
  for (const Case& c : std::vector<Case>{{false, 7}, {true, 0}}) {
    GameplayModifiers::isGhostTap = c.ghostTap;
    const float before = game->healthBar->currentHealth;
    const int misses = game->missCount;
    game->MissPressButton(1, false);
    EXPECT_FLOAT_EQ(before - game->healthBar->currentHealth, c.lost) << c.ghostTap;
    EXPECT_EQ(game->missCount - misses, c.ghostTap ? 0 : 1);
  }
  GameplayModifiers::isGhostTap = false;
}

}  // namespace
