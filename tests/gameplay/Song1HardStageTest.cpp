// "song1" on hard in the real game scene: its stage switches through its
// three sub-stages at their music times, and the base stage always names a
// living cast that the beat clock ticks.
#include <gtest/gtest.h>

#include "EasyGameScene.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/AllModLoader.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/SkeletalCharacter.h"
#include "hud/TextScoreBonusEffect.h"

namespace {

// Tells whether the beat clock's list holds the character's game object. An empty reference gives
// false, as it is tested before the object is asked for.
bool Ticks(GameController& game, const engine::Ref<Character>& character) {
  for (const auto& object : game.musicController->listTick)
    if (character && object.get() == character->gameObject()) return true;
  return false;
}

// Follows one run of the song through three sub-stages, so each block relies on the music time
// that the one before it reached.
TEST(Song1HardStage, SwitchesThroughItsSubStagesAndLendsTheirCastToTheBaseStage) {
  engine::testing::HeadlessEngine app;
  gameplay_test::StartSong1(Difficulty::hard);
  GameController* game = gameplay_test::LoadGameScene(app);
  ASSERT_TRUE(game);
  engine::Ref<GameController> running(game);
  ASSERT_TRUE(app.RunUntil([&] { return app.logs().Contains("All mod load map switch-a"); }, 600));
  MapData* base = running->mapData.get();
  ASSERT_TRUE(base && base->allModLoader);
  // Finding the prefix at position 0 means the name starts with it, whatever suffix follows.
  EXPECT_EQ(base->gameObject()->name().rfind("song1-hard", 0), 0u);

  // The first sub-stage's bars dance to the playing music.
  ASSERT_TRUE(app.RunUntil([&] { return running->musicController->GetCurrentTimePlay() >= 3.0f; }, 60 * 8));
  MapData* shownA = base->allModLoader->CurrentMap();
  ASSERT_TRUE(shownA);
  engine::Transform* bars = shownA->transform()->Find("Bars");
  ASSERT_TRUE(bars);
  int raised = 0;
  // Counts the bars with a height above zero. One is enough, since how many are up depends on the
  // music at this moment.
  for (int i = 0; i < bars->childCount(); ++i) raised += bars->GetChild(i)->localScale().y > 0 ? 1 : 0;
  EXPECT_GT(raised, 0) << "no bar moved while the music played";

  // The index alone could be read in the middle of a change, so the wait also asks for the change
  // to be over before the current map is taken.
  ASSERT_TRUE(app.RunUntil([&] { return base->allModLoader->currentMapIndex == 1 && !base->allModLoader->isChangingMap; },
                           60 * 8));
  EXPECT_GT(running->musicController->GetCurrentTimePlay(), 3.5f);
  MapData* shownB = base->allModLoader->CurrentMap();
  ASSERT_TRUE(shownB);
  // While a sub-stage with its own opponent and score text is shown, the base stage's fields point
  // at those.
  EXPECT_EQ(base->opPlayer, shownB->opPlayer);
  EXPECT_EQ(base->textScoreBonusEffect, shownB->textScoreBonusEffect);
  EXPECT_TRUE(Ticks(*running, shownB->myPlayer));
  EXPECT_TRUE(Ticks(*running, shownB->opPlayer));
  // Its skeletal opponent sings the opponent's notes between 4 and 6 s.
  EXPECT_TRUE(dynamic_cast<SkeletalCharacter*>(shownB->opPlayer.get()));
  ASSERT_TRUE(app.RunUntil([&] { return running->musicController->GetCurrentTimePlay() >= 4.0f; }, 60 * 2));
  // Counted just before the window, so that sings from the first 4 s cannot satisfy the check
  // after it.
  const int singsBefore = app.logs().Count(engine::LogLevel::Debug, "Call Sing :: ");
  ASSERT_TRUE(app.RunUntil([&] { return running->musicController->GetCurrentTimePlay() >= 6.0f; }, 60 * 3));
  EXPECT_GT(app.logs().Count(engine::LogLevel::Debug, "Call Sing :: "), singsBefore);

  ASSERT_TRUE(app.RunUntil([&] { return base->allModLoader->currentMapIndex == 2 && !base->allModLoader->isChangingMap; },
                           60 * 8));
  app.RunFrame();
  MapData* shownC = base->allModLoader->CurrentMap();
  ASSERT_TRUE(shownC);
  // On the third sub-stage the base holds its own opponent and score text again, recognised by
  // their parent, while the player still comes from the sub-stage.
  ASSERT_TRUE(base->opPlayer) << "the base stage's own opponent, not a destroyed one";
  EXPECT_EQ(base->opPlayer->transform()->parent(), base->transform());
  EXPECT_FALSE(base->opPlayer->gameObject()->activeSelf()) << "still hidden as the set-up left it";
  ASSERT_TRUE(base->textScoreBonusEffect);
  EXPECT_EQ(base->textScoreBonusEffect->transform()->parent(), base->transform());
  EXPECT_EQ(base->myPlayer, shownC->myPlayer);
  // A listener destroyed with an earlier sub-stage would leave an entry here that tests false.
  for (const auto& object : running->musicController->listTick) EXPECT_TRUE(object) << "no outgoing listener left";

  // Exactly one load line for each sub-stage: none was skipped and none was loaded again.
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, "All mod load map switch-a"), 1);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, "All mod load map switch-b"), 1);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, "All mod load map switch-c"), 1);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 0);
}

}  // namespace
