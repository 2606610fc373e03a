// The mouse path of the real game scene (not a mobile platform): a left
// button held over a long box holds it, and letting go releases every box
// the press took, its linked box included.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TapStageGame.h"
#include "ui/GameObjectPool.h"

namespace {

using gameplay_test::HitLineDelay;
using gameplay_test::N;
using gameplay_test::TapStageGame;

bool Listed(const std::vector<engine::Ref<BoxBase>>& list, const BoxBase* box) {
  return std::any_of(list.begin(), list.end(), [box](const engine::Ref<BoxBase>& b) { return b.get() == box; });
}

BoxBase* BoxInLane(GameController& game, int lane) {
  for (const auto& object : game.boxSquareLongPool->inUseObjects) {
    auto* box = object ? object->GetComponent<BoxBase>() : nullptr;
    if (box && !box->isOpponent && box->lane == lane) return box;
  }
  return nullptr;
}

TEST(MouseHold, AHeldButtonHoldsTheLongBoxAndItsReleaseLetsGoOfEveryTouchedBox) {
  // One 1 s note spawned as a group (the controller's group-note test
  // mode): boxes in lanes 0, 1 and 2, lanes 0 and 1 linked, so a press on
  // lane 1 takes both.
  constexpr float kStart = 3;
  TapStageGame g(1.0 / 120, 1, false, {N(kStart, 1, 0)}, 8);
  ASSERT_TRUE(g.Start());
  g.game->ToggleTestGroupNoteStatus();
  ASSERT_TRUE(g.RunToFrameBefore(kStart + HitLineDelay()));
  BoxBase* pressed = BoxInLane(*g.game, 1);
  BoxBase* linked = BoxInLane(*g.game, 0);
  BoxBase* apart = BoxInLane(*g.game, 2);
  ASSERT_TRUE(pressed && linked && apart);
  ASSERT_EQ(pressed->relationshipBox.get(), linked);

  g.Down(1);
  g.app.RunFrame();
  EXPECT_TRUE(pressed->isTouched);
  EXPECT_TRUE(linked->isTouched);
  EXPECT_FALSE(apart->isTouched);
  EXPECT_EQ(g.game->touchList.size(), 2u);
  EXPECT_TRUE(Listed(g.game->touchList, pressed));
  EXPECT_TRUE(Listed(g.game->touchList, linked));

  // The button stays down (no new event): each frame holds the box further.
  g.app.RunFor(0.25);
  const float heldEarly = pressed->heldLength;
  g.app.RunFor(0.25);
  EXPECT_GT(heldEarly, 0);
  EXPECT_GT(pressed->heldLength, heldEarly);
  EXPECT_NEAR(pressed->heldLength, 0.5f * g.game->boxSpeed, 2 * g.game->boxSpeed * g.dt);
  EXPECT_GT(linked->heldLength, 0);
  EXPECT_FALSE(pressed->isTouchEnded);
  EXPECT_FALSE(linked->isTouchEnded);

  g.Up(1);
  g.app.RunFrame();
  EXPECT_TRUE(pressed->isTouchEnded);
  EXPECT_TRUE(linked->isTouchEnded);
  EXPECT_TRUE(g.game->touchList.empty());
  const float released = pressed->heldLength;
  g.app.RunFor(0.1);
  EXPECT_FLOAT_EQ(pressed->heldLength, released) << "a released box is held no further";
}

}  // namespace
