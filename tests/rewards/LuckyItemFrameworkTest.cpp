// The lucky item framework: generation limits and chances, the touch box,
// which of several items a touch takes, the activation window on the
// real-time clock, the score boost and protections, pooling, and the
// manager's absence or missing and doubled controllers.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "rewards/LuckyItemFixture.h"
#include "util/RandomUtil.h"

namespace {

using lucky_test::LuckyItems;

// Runs the manager, its controllers and bare LuckyItem copies on a headless engine, with no game
// world around them. A test adds controllers to the one manager, then generates either through
// GenerateLuckyItem, which applies limit and chance, or straight on a controller, which skips the
// chance. Time passes when a test runs frames on app_. The looping tests share the manager between
// cases and empty its controller list after each one, because a controller left over would answer
// for its kind first or keep adding its effects.
class LuckyItemFrameworkTest : public ::testing::Test {
 protected:
  // Runs after app_ and lucky_ are built, so each test's draws start from the same state whatever
  // the setup did.
  LuckyItemFrameworkTest() { RandomUtil::Seed(5); }
  // The body runs before the members are destroyed, so the items' objects go while app_ is still
  // alive.
  ~LuckyItemFrameworkTest() override { lucky_.Destroy(); }

  // Meant for a fresh controller, where the last list entry is surely the item just generated.
  LuckyItem* Generated(LuckyItemController& controller, engine::Vec3 at) {
    controller.GenerateItem();
    LuckyItem* item = controller.listLuckyItems.back().get();
    item->transform()->set_position(at);
    return item;
  }

  // Must stay declared before lucky_, whose constructor already creates game objects; reverse
  // destruction order then keeps the engine until last.
  engine::testing::HeadlessEngine app_;
  LuckyItems lucky_;
};

TEST_F(LuckyItemFrameworkTest, TheLimitCountsNewAndReusedItemsAndDrawsNothingOnceReached) {
  struct Case {
    int max;
    int requests;
    int generated;
  };
  // A max of -1 means no limit, so 6 requests give 6. With a max of 1, the 4 requests give 1 even
  // though the ended item is free again, because a reuse counts against the limit too.
  for (const Case c : {Case{-1, 6, 6}, Case{0, 3, 0}, Case{1, 4, 1}}) {
    LuckyItemController* controller = lucky_.Add({.kind = LuckyItemKind::LuckyStarItemBoost, .chance = 100, .max = c.max});
    for (int i = 0; i < c.requests; ++i) {
      // Copies the whole generator state, so a single extra draw would show up in the comparison.
      const std::mt19937 before = RandomUtil::Generator();
      lucky_.manager->GenerateLuckyItem(LuckyItemKind::LuckyStarItemBoost);
      if (c.max == 0) {
        EXPECT_EQ(RandomUtil::Generator(), before) << "a reached limit draws no number";
      }
      // The item leaves play at once, so the next request may reuse it.
      if (!controller->listLuckyItems.empty()) controller->listLuckyItems.back()->End();
    }
    // Counts generations, not objects: without a limit it reaches 6 while the list holds one item.
    EXPECT_EQ(controller->numberItemGenerated, c.generated) << "max " << c.max;
    EXPECT_LE(controller->listLuckyItems.size(), 1u) << "ended items are reused";
    // The next case adds another controller of the same kind, and the manager would keep using
    // this one if it stayed first in the list.
    lucky_.manager->luckyItemsController.clear();
  }
}

TEST_F(LuckyItemFrameworkTest, AChanceSpawnsForDrawsBelowIt) {
  for (const int chance : {0, 100, 30}) {
    LuckyItemController* controller = lucky_.Add({.chance = chance});
    int expected = 0;
    for (int i = 0; i < 60; ++i) {
      // Drawing from a copy foretells the manager's next number without using it up. This holds as
      // long as the manager makes one draw of 0 to 99 per request; a change to its drawing has to
      // be repeated here.
      std::mt19937 copy = RandomUtil::Generator();
      const int r = std::uniform_int_distribution<int>(0, 99)(copy);
      if (r < chance) ++expected;
      lucky_.manager->GenerateLuckyItem(LuckyItemKind::LuckyStar);
    }
    EXPECT_EQ(controller->numberItemGenerated, expected) << "chance " << chance;
    if (chance == 0) { EXPECT_EQ(expected, 0); }
    if (chance == 100) { EXPECT_EQ(expected, 60); }
    // Keeps the 30 percent case meaningful: about 18 of 60 are to be expected, so a run with
    // hardly any spawns would prove little.
    if (chance == 30) { EXPECT_GT(expected, 5); }
    lucky_.manager->luckyItemsController.clear();
  }
}

TEST_F(LuckyItemFrameworkTest, TheTouchBoxIncludesItsEdges) {
  // With the item at (1, 2), the box reaches 2 units each way: x from -1 to 3 and y from 0 to 4,
  // both ends included.
  LuckyItem* item = Generated(*lucky_.Add({}), {1, 2, 0});
  // The touch has z 7 and the item z 0, so depth plays no part.
  EXPECT_TRUE(item->IsTouched({3, 2, 7}));
  EXPECT_TRUE(item->IsTouched({-1, 2, 0}));
  EXPECT_TRUE(item->IsTouched({1, 4, 0}));
  EXPECT_TRUE(item->IsTouched({1, 0, 0}));
  EXPECT_FALSE(item->IsTouched({3.01f, 2, 0}));
  EXPECT_FALSE(item->IsTouched({1, 4.01f, 0}));
}

TEST_F(LuckyItemFrameworkTest, ATouchTakesTheItemFurthestAlongTheNotesWay) {
  struct Case {
    const char* name;
    float firstY, secondY;
    bool downToUp;
    int taken;  // 0 the first in list order, 1 the second
  };
  // The item nearest to leaving the screen wins. With heights 1 and 0.5, falling notes give the
  // second item (0.5) and rising notes the first (1); a tie goes to list order in both directions.
  const Case cases[] = {
      {"falling notes take the lower", 1, 0.5f, false, 1},
      {"rising notes take the higher", 1, 0.5f, true, 0},
      {"equal heights take the first", 1, 1, false, 0},
      {"equal heights, rising", 1, 1, true, 0},
  };
  for (const Case& c : cases) {
    // The two items sit on two controllers: the list order spans them.
    LuckyItem* first = Generated(*lucky_.Add({}), {0, c.firstY, 0});
    // The offset of 0.5 in x still leaves the touch at (0, 1) inside both boxes, so height and
    // order alone decide.
    LuckyItem* second = Generated(*lucky_.Add({.kind = LuckyItemKind::LuckyStarItemBoost}), {0.5f, c.secondY, 0});
    EXPECT_TRUE(lucky_.manager->HandleTouch({0, 1, 0}, c.downToUp)) << c.name;
    LuckyItem* taken = c.taken == 0 ? first : second;
    LuckyItem* other = c.taken == 0 ? second : first;
    EXPECT_TRUE(taken->IsActivating()) << c.name;
    EXPECT_FALSE(other->IsActivating()) << c.name;
    EXPECT_TRUE(lucky_.manager->HandleTouch({0, 1, 0}, c.downToUp)) << c.name << ": the other is taken next";
    EXPECT_TRUE(other->IsActivating()) << c.name;
    EXPECT_FALSE(lucky_.manager->HandleTouch({0, 1, 0}, c.downToUp)) << c.name << ": activating items are not touched";
    lucky_.manager->luckyItemsController.clear();
  }
}

TEST_F(LuckyItemFrameworkTest, AnActivatingItemIsNeitherTouchedNorReusedAndKeepsItsWindowStart) {
  LuckyItemController* controller = lucky_.Add({.window = 5});
  LuckyItem* item = LuckyItems::Taken(*controller);
  const float start = item->timeStartActivating;
  // Moves the clock on within the 5 s window, so a second activation that restarted it would show
  // as a later start time.
  app_.RunFor(1);
  item->OnActivate();
  EXPECT_FLOAT_EQ(item->timeStartActivating, start);
  EXPECT_FALSE(item->IsTouched({100, 100, 0}));
  // The touch lands exactly on the item, so only its activating state can make it miss.
  EXPECT_FALSE(lucky_.manager->HandleTouch(item->transform()->position(), false));
  controller->GenerateItem();
  EXPECT_EQ(controller->listLuckyItems.size(), 2u) << "a new copy, not the activating item";
}

TEST_F(LuckyItemFrameworkTest, RatesAddUpWhileActivating) {
  EXPECT_FLOAT_EQ(lucky_.manager->GetScoreBoost(), 1);
  LuckyItems::Taken(*lucky_.Add({.rate = 1}));
  LuckyItems::Taken(*lucky_.Add({.kind = LuckyItemKind::LuckyStarItemBoost, .rate = 0.5f}));
  Generated(*lucky_.Add({.rate = 4}), {0, 0, 0});  // in play, not activating
  // The base of 1 plus the active rates 1 and 0.5 gives 2.5; counting the untaken item's rate of 4
  // would give 6.5.
  EXPECT_FLOAT_EQ(lucky_.manager->GetScoreBoost(), 2.5f);
}

TEST_F(LuckyItemFrameworkTest, TheWindowRunsOnRealTimeThroughAPauseAndEndsBeforeItsFrameStep) {
  LuckyItem* item = LuckyItems::Taken(*lucky_.Add({.rate = 1, .window = 5}));
  app_.RunFor(2);
  // Stops scaled time from here on, while realtimeSinceStartup keeps advancing with the frames run
  // below.
  engine::Time::set_timeScale(0);  // the game pauses
  // Switched off, the item gets no frame step: the clock alone ends the window.
  item->gameObject()->SetActive(false);
  app_.RunUntil([&] { return engine::Time::realtimeSinceStartup() >= item->timeStartActivating + 4.9f; });
  EXPECT_FLOAT_EQ(lucky_.manager->GetScoreBoost(), 2) << "still within the window";
  app_.RunUntil([&] { return engine::Time::realtimeSinceStartup() >= item->timeStartActivating + 5; });
  // The boost is worked out from the clock when asked, not from isActivated, which is still true
  // here. Code that reads the flag alone would see the item as active for too long.
  EXPECT_FLOAT_EQ(lucky_.manager->GetScoreBoost(), 1) << "over at 5 s of real time, paused or not";
  EXPECT_TRUE(item->isActivated) << "no frame step has run";
  item->gameObject()->SetActive(true);
  app_.RunFrame();
  EXPECT_FALSE(item->isActivated) << "the next frame step closes it";
  // Put back so that the pause does not outlast this test.
  engine::Time::set_timeScale(1);
}

TEST_F(LuckyItemFrameworkTest, AProtectionOfEitherKindHolds) {
  struct Case {
    LuckyItemKind kind;
    bool miss, wrongTap;
  };
  // Each case sets one protection on one kind, which shows that the settings decide and not the
  // kind, and that neither protection switches on the other.
  for (const Case c : {Case{LuckyItemKind::LuckyStar, true, false}, Case{LuckyItemKind::LuckyStarItemBoost, true, false},
                       Case{LuckyItemKind::LuckyStar, false, true}, Case{LuckyItemKind::LuckyStarItemBoost, false, true}}) {
    LuckyItemController* controller = lucky_.Add({.kind = c.kind, .missProtection = c.miss, .wrongTapProtection = c.wrongTap});
    // A controller whose item has not been taken protects nothing. The check also needs the
    // previous case's controller gone, since its item is still within its window.
    EXPECT_FALSE(lucky_.manager->IsNotLoseHpWhenMissNote());
    EXPECT_FALSE(lucky_.manager->IsNotLoseHpWhenTouchWrong());
    LuckyItems::Taken(*controller);
    EXPECT_EQ(lucky_.manager->IsNotLoseHpWhenMissNote(), c.miss);
    EXPECT_EQ(lucky_.manager->IsNotLoseHpWhenTouchWrong(), c.wrongTap);
    lucky_.manager->luckyItemsController.clear();
  }
}

TEST_F(LuckyItemFrameworkTest, AReusedItemIsVisibleAndInPlayLikeANewCopy) {
  LuckyItemController* controller = lucky_.Add({.window = 0.5f});
  LuckyItem* item = LuckyItems::Taken(*controller);
  // Outlasts the 0.5 s window, so the item has been through a whole activation before it is ended
  // and reused.
  app_.RunFor(1);
  item->End();
  ASSERT_FALSE(item->gameObject()->activeSelf());
  controller->GenerateItem();
  // One entry means that the hidden item was handed out again; a new copy would have made it two.
  ASSERT_EQ(controller->listLuckyItems.size(), 1u);
  EXPECT_TRUE(item->gameObject()->activeInHierarchy());
  EXPECT_TRUE(item->IsStarted());
  EXPECT_FALSE(item->isActivated);
  EXPECT_EQ(item->gameObject()->name(), "Item") << "copies keep the template's name";
}

// The copies a controller may hand out are made, hidden, as it starts (up
// to its limit, one without a limit): generating items in play, each while
// the others are still in play, shows those and makes no new object.
TEST_F(LuckyItemFrameworkTest, ItemsAreMadeAsTheControllerStartsAndGenerationsInPlayMakeNone) {
  struct Case {
    int max;
    int made;
  };
  // Without a limit (-1) one copy is made ahead, since there is no number to prepare for; a limit
  // of 0 makes none.
  for (const Case c : {Case{3, 3}, Case{1, 1}, Case{-1, 1}, Case{0, 0}}) {
    SCOPED_TRACE(c.max);
    LuckyItemController* controller = lucky_.Add({.kind = LuckyItemKind::LuckyStarItemBoost, .chance = 100, .max = c.max});
    // The controller starts in this frame, and the copies are made then, not in Add().
    app_.RunFrame();
    const engine::Transform* holder = controller->transform();
    ASSERT_EQ(holder->childCount(), c.made);
    for (int i = 0; i < holder->childCount(); ++i) EXPECT_FALSE(holder->GetChild(i)->gameObject()->activeSelf());
    EXPECT_TRUE(controller->listLuckyItems.empty()) << "none handed out yet";
    // Stops at the number made ahead: one more generation without a limit would need a new copy,
    // as the others are still in play.
    for (int i = 0; i < c.made; ++i) {
      controller->GenerateItem();
      ASSERT_EQ(controller->listLuckyItems.size(), static_cast<size_t>(i + 1));
      const LuckyItem* item = controller->listLuckyItems.back().get();
      EXPECT_TRUE(item->gameObject()->activeInHierarchy());
      EXPECT_TRUE(item->IsStarted());
      EXPECT_EQ(item->gameObject()->name(), "Item");
    }
    EXPECT_EQ(holder->childCount(), c.made) << "no copy made in play";
    lucky_.manager->luckyItemsController.clear();
  }
}

TEST_F(LuckyItemFrameworkTest, MissingAndDoubledControllers) {
  // No controller for the kind: nothing happens.
  lucky_.manager->GenerateLuckyItem(LuckyItemKind::LuckyStar);
  // Two of one kind: only the first generates; both count for the boost.
  LuckyItemController* first = lucky_.Add({.rate = 1});
  LuckyItemController* second = lucky_.Add({.rate = 1});
  lucky_.manager->GenerateLuckyItem(LuckyItemKind::LuckyStar);
  EXPECT_EQ(first->numberItemGenerated, 1);
  EXPECT_EQ(second->numberItemGenerated, 0);
  // Generates on the second controller directly, because a request through the manager reaches
  // only the first of a kind.
  LuckyItems::Taken(*second);
  first->listLuckyItems.back()->OnActivate();
  // 1 + 1 + 1: the boost adds up over all controllers, including the one that never answers a
  // request.
  EXPECT_FLOAT_EQ(lucky_.manager->GetScoreBoost(), 3);
  // No manager: callers see none.
  lucky_.Destroy();
  EXPECT_EQ(LuckyItemManager::ins.get(), nullptr);
  // The fixture's destructor calls Destroy() again, so it needs a live root in place of the one
  // destroyed above.
  lucky_ = LuckyItems();
}

}  // namespace
