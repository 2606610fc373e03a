// The lucky-star boost item: its place beside the health bar by mode, the
// unlit pulse and the hand hint, a tap's effects, a second tap, a window of
// 0, and a missing sound.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/OnTapSprite.h"
#include "rewards/LuckyGameFixture.h"
#include "rewards/LuckyItemFixture.h"
#include "rewards/lucky/LuckyStarBoostItem.h"

namespace {

using lucky_test::LuckyGame;
using lucky_test::LuckyItems;

// Runs the boost item in a small game world, because it takes its place from the health bar and
// camera as it is generated. Boosts() builds a template with three icons and a tap listener, and
// the controller hands out copies of it, so anything set on the template has to be set before
// GenerateItem(). Tests then tap a copy through its OnTapSprite or call OnActivate() directly, and
// run frames to watch the pulse, the hint and the window. The members depend on their order: the
// engine first, then the game, then the items.
class LuckyStarBoostItemTest : public ::testing::Test {
 protected:
  ~LuckyStarBoostItemTest() override { lucky_.Destroy(); }

  // The boost kind's controller, its template dressed like the scene's.
  LuckyItemController* Boosts(float window = 10) {
    // A rate of 1 doubles the score while active. There is no limit, and the tests generate on the
    // controller directly, so no chance is drawn.
    LuckyItemController* controller = lucky_.Add<LuckyItemController, LuckyStarBoostItem>(
        {.kind = LuckyItemKind::LuckyStarItemBoost, .max = -1, .rate = 1, .wrongTapProtection = true, .window = window});
    auto* item = static_cast<LuckyStarBoostItem*>(controller->itemInfo.itemPrefab.get());
    // Each pair holds the address of a Ref field on the template, so the assignment in the loop
    // fills iconOn, iconOff and iconHand in turn.
    for (auto [name, ref] : {std::pair{"iconOn", &item->iconOn}, std::pair{"iconOff", &item->iconOff},
                             std::pair{"iconHand", &item->iconHand}})
      *ref = engine::Ref<engine::SpriteRenderer>(
          engine::GameObject::New(name, item->transform())->AddComponent<engine::SpriteRenderer>());
    // The listener is bound to the template here, yet the tap test relies on a copy's onTap
    // activating that copy and not the template.
    item->gameObject()->AddComponent<OnTapSprite>()->onTap.AddPersistentListener(
        "LuckyStarBoostItem.OnActivate", item, &LuckyStarBoostItem::OnActivate);
    return controller;
  }
  // The cast holds only for controllers from Boosts(), whose template is a LuckyStarBoostItem.
  static LuckyStarBoostItem* Template(LuckyItemController& controller) {
    return static_cast<LuckyStarBoostItem*>(controller.itemInfo.itemPrefab.get());
  }
  static LuckyStarBoostItem* Last(LuckyItemController& controller) {
    return static_cast<LuckyStarBoostItem*>(controller.listLuckyItems.back().get());
  }

  engine::testing::HeadlessEngine app_;
  LuckyGame game_{app_};
  LuckyItems lucky_;
};

TEST_F(LuckyStarBoostItemTest, ItStandsBesideTheHealthBarAtHalfScaleByMode) {
  struct Case {
    GameMode mode;
    float dx, dy;
  };
  const engine::Vec3 w = game_.Anchor();
  // The offsets are world units from the anchor: 0.5 to the right in portrait, 1.5 in the two
  // landscape modes, and 0.8 lower for SkipstoneFreePlay alone.
  for (const Case c : {Case{GameMode::FreePlay, 0.5f, 0}, Case{GameMode::FreePlayLandscape, 1.5f, 0},
                       Case{GameMode::FreePlayNoteUpLandscape, 1.5f, 0}, Case{GameMode::SkipstoneFreePlay, 0.5f, -0.8f},
                       Case{GameMode::Challenge, 0.5f, 0}}) {
    LuckyItemController* boosts = Boosts();  // a new copy per mode: the template's mode is copied
    Template(*boosts)->gameMode = c.mode;
    // Asked of the controller itself, since those of earlier cases stay in the manager and the
    // first one would answer there.
    boosts->GenerateItem();
    LuckyStarBoostItem* item = Last(*boosts);
    const engine::Vec3 at = item->transform()->position();
    EXPECT_NEAR(at.x, w.x + c.dx, 1e-3f) << ToString(c.mode);
    EXPECT_NEAR(at.y, w.y + c.dy, 1e-3f) << ToString(c.mode);
    EXPECT_FLOAT_EQ(item->transform()->localScale().x, 0.5f);
    item->End();
  }
}

TEST_F(LuckyStarBoostItemTest, UntappedTheStarPulsesAndTheHandGoesAfterSixSeconds) {
  LuckyItemController* boosts = Boosts();
  boosts->GenerateItem();
  LuckyStarBoostItem* item = Last(*boosts);
  EXPECT_FALSE(item->iconOn->gameObject()->activeSelf());
  EXPECT_TRUE(item->iconOff->gameObject()->activeSelf());
  EXPECT_TRUE(item->gameObject()->GetComponent<OnTapSprite>()->enabled());
  app_.RunFor(1);
  // The unlit star fades from 1 to 0.5 in the first second and back in the next, so one pulse
  // takes 2 s.
  EXPECT_NEAR(item->iconOff->color.a, 0.5f, 0.05f);
  app_.RunFor(1);
  EXPECT_NEAR(item->iconOff->color.a, 1, 0.05f);
  // 1 + 1 + 3.8 puts the clock at 5.8 s, just before the hint ends; the 0.4 s below takes it to
  // 6.2 s.
  app_.RunFor(3.8);
  EXPECT_TRUE(item->iconHand->gameObject()->activeSelf()) << "the hint lasts 6 s";
  app_.RunFor(0.4);
  EXPECT_FALSE(item->iconHand->gameObject()->activeSelf());
  app_.RunFor(20);
  // After 26 s, well past the 10 s window: the window counts from the tap, not from the item's
  // appearance.
  EXPECT_TRUE(item->IsStarted()) << "an untapped item stays";
}

TEST_F(LuckyStarBoostItemTest, ATapStopsTheHintPlaysOnceAndPulsesTheLitStar) {
  LuckyItemController* boosts = Boosts();
  boosts->GenerateItem();
  LuckyStarBoostItem* item = Last(*boosts);
  app_.RunFor(3);
  // Taken while the hint is still moving, to show below that the tap froze it in place.
  const float handY = item->iconHand->transform()->localPosition().y;
  item->gameObject()->GetComponent<OnTapSprite>()->onTap.Invoke();
  EXPECT_TRUE(item->IsActivating());
  EXPECT_FALSE(item->IsStarted());
  // Further taps no longer arrive through the sprite, which is why the second tap below calls
  // OnActivate() directly.
  EXPECT_FALSE(item->gameObject()->GetComponent<OnTapSprite>()->enabled());
  EXPECT_TRUE(item->iconOn->gameObject()->activeSelf());
  EXPECT_FALSE(item->iconOff->gameObject()->activeSelf());
  const float start = item->timeStartActivating;
  app_.RunFor(1);
  EXPECT_FLOAT_EQ(item->iconHand->transform()->localPosition().y, handY) << "the hand stays where it stood";
  EXPECT_TRUE(item->iconHand->gameObject()->activeSelf());
  float smallest = 1, largest = 0;
  // 24 frames at 60 a second are 0.4 s, long enough for the scale to come near both ends of its
  // pulse, 0.5 and 0.7.
  for (int frame = 0; frame < 24; ++frame) {
    app_.RunFrame();
    smallest = std::min(smallest, item->transform()->localScale().x);
    largest = std::max(largest, item->transform()->localScale().x);
  }
  EXPECT_GT(largest, 0.65f);
  EXPECT_LT(smallest, 0.55f);
  EXPECT_GE(smallest, 0.5f - 1e-3f);
  item->OnActivate();  // a second tap
  EXPECT_FLOAT_EQ(item->timeStartActivating, start);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "Lucky item activated: LuckyStarItemBoost for 10 s"), 1);
  // About 10.9 s after the first tap. Had the second tap, at 1.4 s, restarted the window, the item
  // would stay until 11.4 s.
  app_.RunFor(9.5);
  EXPECT_FALSE(item->gameObject()->activeSelf()) << "gone at the window's end";
}

TEST_F(LuckyStarBoostItemTest, AWindowOfZeroHidesTheItemAtItsNextStepWithoutAnEffect) {
  LuckyItemController* boosts = Boosts(0);
  boosts->GenerateItem();
  LuckyStarBoostItem* item = Last(*boosts);
  item->OnActivate();
  // The window is over the moment it opens, so the rate of 1 and the wrong-tap protection never
  // count, even before the frame that hides the item.
  EXPECT_FLOAT_EQ(lucky_.manager->GetScoreBoost(), 1);
  EXPECT_FALSE(lucky_.manager->IsNotLoseHpWhenTouchWrong());
  app_.RunFrame();
  EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(LuckyStarBoostItemTest, WithoutItsSoundTheTapStillWorks) {
  LuckyItemController* boosts = Boosts();
  boosts->GenerateItem();
  LuckyStarBoostItem* item = Last(*boosts);
  // Makes sure the template really has no sound, or the log check below would not test the missing
  // case.
  ASSERT_EQ(item->activateSoundEff, nullptr);
  item->OnActivate();
  EXPECT_TRUE(app_.logs().Contains("Not found"));
  EXPECT_TRUE(item->IsActivating());
}

TEST_F(LuckyStarBoostItemTest, WithoutAHealthBarItEndsAtOnce) {
  // Clears only the controller's link; the bar object itself still exists.
  game_.game->healthBar = {};
  LuckyItemController* boosts = Boosts();
  boosts->GenerateItem();
  // No frame has run: the item ends inside GenerateItem(), but stays in the list, so Last() still
  // finds it.
  EXPECT_FALSE(Last(*boosts)->IsStarted());
  EXPECT_FALSE(Last(*boosts)->gameObject()->activeSelf());
}

}  // namespace
