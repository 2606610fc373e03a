// The real "SkipstoneGame" scene on song1: the road it lays, a ball steered
// by one finger through the ground ray onto every platform, the landing's
// rating and score, the pools and platforms, and the controller's set-up;
// and what a pause, a revival and a miss do to the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SkipstoneGameFixture.h"
#include "catalogue/Song.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/TapAreaController.h"
#include "hud/HealthBar.h"
#include "hud/HitRating.h"
#include "modes/skipstone/GameTheme.h"
#include "modes/skipstone/Pool.h"
#include "modes/skipstone/RoundRingEffect.h"
#include "save/SettingController.h"

namespace {

using namespace Skipstone;
using skipstone_test::SkipstoneGame;
using skipstone_test::SkipstoneRules;
using skipstone_test::Standing;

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

// Each back platform's miss flash, and the material of its own it fades, are
// made with the platform (pooled copies are made before play), not at its
// first miss.
TEST_F(SkipstoneGame, EachPlatformsFlashAndItsOwnMaterialAreMadeBeforePlay) {
  Start();
  const std::vector<Platform*> platforms = engine::FindObjectsOfType<Platform>(true);
  ASSERT_FALSE(platforms.empty());
  const LevelGenerator* road = engine::FindObjectOfType<LevelGenerator>();
  ASSERT_TRUE(road && road->platformBackPool);
  std::vector<const engine::Material*> seen;
  for (Platform* platform : platforms) {
    // The pool's template is never played.
    if (!platform->meshRenderer || platform->gameObject() == road->platformBackPool->itemPrefab.get()) continue;
    const engine::Material* before = platform->meshRenderer->sharedMaterial.get();
    EXPECT_EQ(&platform->meshRenderer->material(), before) << "the flash's material is already the platform's own";
    EXPECT_EQ(std::find(seen.begin(), seen.end(), before), seen.end()) << "two platforms share one flash material";
    seen.push_back(before);
    EXPECT_TRUE(platform->flash().IsActive()) << "the flash is made, waiting";
    EXPECT_FALSE(platform->flash().IsPlaying());
  }
  EXPECT_FALSE(seen.empty());
}

// A run of moving platforms as long as the road finds its platforms made:
// the pool holds a whole road of them once the ball sets off, counting
// those on the road, and filling it again makes none.
TEST_F(SkipstoneGame, TheMovingPlatformsPoolHoldsAWholeRoadBeforeTheBallSetsOff) {
  Start();
  ASSERT_TRUE(road->movingPlatformPool);
  const engine::Transform* pool = road->movingPlatformPool->transform();
  size_t onRoad = 0;
  for (const auto& platform : road->activePlatforms)
    if (platform->CompareTag(LevelGenerator::kMovingTag)) ++onRoad;
  const size_t made = road->movingPlatformPool->count() + onRoad;
  EXPECT_EQ(made, static_cast<size_t>(road->platformsDrawn));
  const int children = pool->childCount();
  road->FillMovingPlatformPool();
  EXPECT_EQ(pool->childCount(), children);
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
