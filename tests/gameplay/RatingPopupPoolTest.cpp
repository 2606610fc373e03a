// The rating popups of a real game scene: the pool holds, from set-up, what
// the chart's densest second needs; past that it grows by copies of the
// template (never of a popup in mid-play), with one warning for the game.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameMode.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/HitRating.h"
#include "hud/TextScoreBonusEffect.h"
#include "main/GameScenes.h"
#include "ui/GameObjectPool.h"

namespace {

// Part of the warning's text, used to count it in the captured log.
constexpr const char* kGrowth = "more rating popups at once than set-up made";

// Taking a popup or giving it back only moves it between the two lists, so this sum changes only
// when the pool makes a new one.
size_t Held(const GameObjectPool& pool) { return pool.freeObjects.size() + pool.inUseObjects.size(); }

TEST(RatingPopupPool, SetUpFillsTheDensestSecondAndOnlyMorePopupsAtOnceGrowItWithOneWarning) {
  engine::testing::HeadlessEngine app(1.0 / 60);
  RegisterGameScenes();
  GameProcessObject::Create(true);
  LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
  ASSERT_TRUE(app.LoadScene("Game"));
  app.RunFrame();
  GameController* game = engine::FindObjectOfType<GameController>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app.RunUntil([&] { return game->isPlaying(); }, 60 * 60));
  ASSERT_NE(game->textTouchEffPool, nullptr);
  GameObjectPool& pool = *game->textTouchEffPool;
  // The expected size is the note count of the busiest one-second window, capped at the pool's
  // pre-cache limit.
  const size_t densest = static_cast<size_t>(
      std::min(game->musicController->GetMaxNoteByTag("", -1, 1.0f), GameObjectPool::kMostPreCached));
  ASSERT_GT(densest, 1u);
  EXPECT_EQ(Held(pool), densest);
  EXPECT_EQ(pool.inUseObjects.size(), 0u) << "nothing was hit yet";

  // Capturing starts after set-up, so only warnings from the popups below are counted.
  engine::testing::LogCapture log;
  // No frame runs between these calls, so no popup can finish and be reused: all of them are in
  // use at the same time.
  for (size_t i = 0; i < densest; ++i) game->PlayBoxTouchedEffectTextByState(HitRating::PERFECT);
  EXPECT_EQ(Held(pool), densest) << "as many at once as the densest second: no growth";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, kGrowth), 0);

  // Long enough for the texts to leave their starting height but not for the popups to finish, so
  // the pool has no free one and a copy of a playing popup would show the wrong height.
  app.RunFor(0.3);  // the playing popups have risen
  const TextScoreBonusEffect* anchor = game->mapData->textScoreBonusEffect.get();
  ASSERT_NE(anchor, nullptr);
  for (int extra = 1; extra <= 3; ++extra) {
    game->PlayBoxTouchedEffectTextByState(HitRating::GOOD);
    EXPECT_EQ(Held(pool), densest + extra);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, kGrowth), 1) << "one warning per game";
  // The last popup in use is the one made most recently; its text must stand at the template's
  // height.
  const auto* grown = pool.inUseObjects.back()->GetComponent<TextScoreBonusEffect>();
  ASSERT_NE(grown, nullptr);
  EXPECT_FLOAT_EQ(grown->gTextPerfect->transform()->localPosition().y,
                  anchor->gTextPerfect->transform()->localPosition().y)
      << "a copy of the template, not of a risen popup";

  // After the popups end they return to the free list, and the three added ones stay in the pool.
  app.RunFor(1.2);
  EXPECT_EQ(pool.inUseObjects.size(), 0u) << "every popup went back";
  EXPECT_EQ(Held(pool), densest + 3);
}

}  // namespace
