/*
 * Runs a round around the ball: it resets road, ball and theme, tops up the pools, plays the
 * music, and sets the ball moving once the music has passed the level's start time. Each landing
 * then comes in through AddScore, which turns its distance into a ring, a rating and points on the
 * game controller. The scene's references may be empty, and a step that needs a missing one is
 * skipped.
 */
#include "modes/skipstone/SkipstoneGameManager.h"

#include <algorithm>

#include "chart/LevelData.h"
#include "engine/core/World.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "modes/skipstone/GameTheme.h"
#include "modes/skipstone/LevelGenerator.h"
#include "modes/skipstone/Player.h"
#include "modes/skipstone/Pool.h"
#include "modes/skipstone/RoundRingEffect.h"
#include "modes/skipstone/SkipstoneLevelConfig.h"
#include "modes/skipstone/SkipstoneLevelData.h"

namespace Skipstone {

namespace {
// However dense a chart, the rings made ahead stay bounded; past that the
// pool grows on demand.
constexpr size_t kMaxRingPoolFill = 64;

// The constant exists for its initialiser, which runs once at program start and registers the
// reset; without it the static ins would carry a reference from one world into the next.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { SkipstoneGameManager::ins = {}; });
  return true;
}();
}  // namespace

void SkipstoneGameManager::Awake() { ins = engine::Ref<SkipstoneGameManager>(this); }

// The bounds are tested from the tightest to the widest, so the three distances must rise in that
// order, or a rating could never be reached.
HitRating SkipstoneGameManager::RatingOf(float distance) {
  if (distance <= SkipstoneLevelConfig::perfectDistance) return HitRating::PERFECT;
  if (distance <= SkipstoneLevelConfig::goodDistance) return HitRating::GOOD;
  if (distance <= SkipstoneLevelConfig::coolDistance) return HitRating::COOL;
  return HitRating::BAD;
}

void SkipstoneGameManager::InitGame() { ResetGame(); }

void SkipstoneGameManager::Replay() { ResetGame(); }

void SkipstoneGameManager::ResetGame() {
  if (levelGenerator) levelGenerator->Init();
  if (player) player->Reset();
  if (gameTheme) gameTheme->RandomTheme();
}

void SkipstoneGameManager::StartGame() {
  FillRingPool();
  if (levelGenerator) levelGenerator->FillMovingPlatformPool();
  StartCoroutine(StartRoutine());
}

void SkipstoneGameManager::FillRingPool() {
  Pool* pool = roundRingPool.get();
  MusicController* music = gameController ? gameController->musicController.get() : nullptr;
  auto* chart = music ? dynamic_cast<SkipstoneLevelData*>(music->levelData.get()) : nullptr;
  if (!pool || !pool->itemPrefab || !chart) return;
  const auto* effect = pool->itemPrefab->GetComponent<RoundRingEffect>();
  const float life = effect ? effect->time : 0.0f;
  // Chart tiles are in time order; both sides count, as an upper bound.
  const auto& tiles = chart->listNotesData;
  size_t densest = 0;
  // A sliding window over the tile times: first moves up until the window spans at most one ring's
  // life. With a life of 0.5 and times 0, 0.2, 0.4 and 1.0 the windows hold 1, 2, 3 and 1 tiles,
  // so densest is 3 and four rings are wanted.
  for (size_t first = 0, last = 0; last < tiles.size(); ++last) {
    while (tiles[last]->time - tiles[first]->time > life) ++first;
    densest = std::max(densest, last - first + 1);
  }
  const size_t wanted = std::min(densest + 1, kMaxRingPoolFill);
  // The test also guards the unsigned subtraction, and lets a later start add only what is still
  // lacking.
  if (pool->count() < wanted) pool->AddItems(static_cast<int>(wanted - pool->count()));
}

engine::Routine SkipstoneGameManager::StartRoutine() {
  // The wait spans many frames, in which the manager or the music may be destroyed, so both are
  // held as references and tested again before the ball is started.
  engine::Ref<SkipstoneGameManager> self(this);
  engine::Ref<MusicController> music = gameController ? gameController->musicController : engine::Ref<MusicController>();
  if (!music) co_return;
  music->PlayMusic();
  co_await engine::WaitUntil([music] {
    return !music || music->GetCurrentTimePlay() > (music->levelData ? music->levelData->startTime : 0.0f);
  });
  if (self && music && self->player) self->player->StartMoving();
}

void SkipstoneGameManager::AddScore(float distance) {
  if (roundRingPool)
    if (engine::GameObject* ring = roundRingPool->GetItem())
      if (auto* effect = ring->GetComponent<RoundRingEffect>())
        effect->Init(roundRingPool.get(), gameTheme ? gameTheme->currentGameColor : engine::Color::White());
  GameController* game = gameController.get();
  if (!game) return;
  const HitRating rating = RatingOf(distance);
  const int bonus = game->GetScoreTouchedBonus(rating);
  // The rating is counted first, so whatever the score change reports
  // (a challenge's progress) carries this landing's counts.
  game->PlayBoxTouchedEffectTextByState(rating);
  game->updateScore(game->score + bonus);
}

void SkipstoneGameManager::RemapReferences(const engine::CloneMap& map) {
  map.Remap(player);
  map.Remap(levelGenerator);
  map.Remap(gameTheme);
  map.Remap(roundRingPool);
  map.Remap(gameController);
}

}  // namespace Skipstone
