// The hit-rating popup: digits by combo and places, its second of rise and
// fade and its return to the pool, the display switches, a play over a
// running one, ratings outside the four, and the compact layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PopupProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIFactory.h"
#include "hud/RatingPopupTemplate.h"
#include "hud/TextScoreBonusEffect.h"
#include "save/SettingController.h"
#include "ui/GameObjectPool.h"

namespace {

using hud_test::IsShowing;
using hud_test::ShownDigits;

// The object must carry a SpriteRenderer; there is no check for one.
float Alpha(const engine::GameObject* object) { return object->GetComponent<engine::SpriteRenderer>()->color.a; }
// Local, so the height does not depend on where the pool puts the popup.
float LocalY(const engine::GameObject* object) { return object->transform()->localPosition().y; }

// Each test gets its own engine and takes its popup from a pool, because the hand-back at the end
// of a play is part of what is checked.
class RatingPopupTest : public ::testing::Test {
 protected:
  // A pooled popup of the built-in layout; `places` 3 drops the fourth
  // place from the template before anything takes it.
  TextScoreBonusEffect& Take(int places = 4) {
    engine::GameObject* source = engine::GameObject::New("PopupTemplate");
    TextScoreBonusEffect* made = RatingPopupTemplate::Dress(*source);
    // Destroyed at once, so that the place is gone before the pool gets the template. Child 3 is
    // the fourth place, counting from 0.
    if (places == 3) engine::DestroyImmediate(made->comboContainer->transform()->GetChild(3)->gameObject());
    // Each call replaces the pool, so InFreeList and the in-use checks speak of the latest popup
    // only.
    pool_ = std::make_shared<GameObjectPool>();
    pool_->CreateItem(source, nullptr);
    engine::GameObject* taken = pool_->Take();
    app_.RunFrame();  // the popup's set-up before its first frame
    return *taken->GetComponent<TextScoreBonusEffect>();
  }
  // Compares object identity, so another free popup of the same pool would not count.
  bool InFreeList(const TextScoreBonusEffect& popup) const {
    for (const auto& free : pool_->freeObjects)
      if (free.get() == popup.gameObject()) return true;
    return false;
  }

  // Declared before the pool, so that the pool's last reference is let go while the engine still
  // exists.
  engine::testing::HeadlessEngine app_;
  std::shared_ptr<GameObjectPool> pool_;
};

TEST_F(RatingPopupTest, DigitsArePaddedToThreeAndFillThePlacesFromTheLeft) {
  struct Case {
    int places;
    const char* combo;
    const char* shown;  // '-': a hidden place
    // How many digit images the popup keeps; 9 leaves out the last one, for the digit 9.
    int digitImages = 10;
  };
  // Padding comes first, then the places fill from the left: "7" becomes "007" and leaves a fourth
  // place hidden, while "12345" on four places loses its 5. A character without an image hides
  // just its own place, as in "4a2". An empty combo and "0" hide all of them.
  const Case cases[] = {
      {3, "7", "007"},      {3, "42", "042"},     {3, "123", "123"},  {4, "1234", "1234"},
      {4, "7", "007-"},     {4, "12345", "1234"}, {3, "1234", "123"}, {3, "", "---"},
      {3, "0", "---"},      {3, "4a2", "4-2"},    {3, "19", "01-", 9},  // no image for 9
  };
  for (const Case& c : cases) {
    TextScoreBonusEffect& popup = Take(c.places);
    // Cut after the popup is taken and before the play, so only this popup's images change.
    popup.numSpritesSource.resize(c.digitImages);
    popup.PlayEffectByState(HitRating::PERFECT, c.combo, "12ms", 130);
    EXPECT_EQ(ShownDigits(popup), c.shown) << "combo \"" << c.combo << "\" on " << c.places << " places";
    for (const auto& place : popup.numSprites) {
      if (place->gameObject()->activeSelf()) {
        EXPECT_EQ(place->sortingOrder, 130);
      }
    }
    // The rating and the text play whatever the digits do.
    EXPECT_TRUE(popup.gTextPerfect->activeSelf());
    EXPECT_EQ(popup.mainText->text, "12ms");
    // No frame has run since the play, so this is still the height it starts from.
    const float startY = LocalY(popup.gTextPerfect.get());
    // Three quarters through the second: the fade has begun and the end step, which restores
    // everything, has not run.
    app_.RunFor(0.75);
    EXPECT_LT(Alpha(popup.gTextPerfect.get()), 1) << c.combo;
    EXPECT_LT(popup.mainText->color.a, 1) << c.combo;
    EXPECT_GT(LocalY(popup.gTextPerfect.get()), startY + 0.2f) << c.combo;
  }
}

TEST_F(RatingPopupTest, AfterOneSecondItIsBackInItsPoolStillActiveWithEveryPartRestored) {
  TextScoreBonusEffect& popup = Take();
  // Read before the play, as the places the parts must return to.
  const float ratingY = LocalY(popup.gTextGood.get());
  const float digitY = LocalY(popup.numSprites[0]->gameObject());
  popup.PlayEffectByState(HitRating::GOOD, "42", "-3.5ms", 121);
  EXPECT_TRUE(IsShowing(popup));
  // The text starts a play at half size.
  EXPECT_FLOAT_EQ(popup.mainText->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(popup.mainText->transform()->localScale().y, 0.5f);
  EXPECT_EQ(hud_test::RatingOrder(popup), 121);
  // 0.9 s and then 0.1 s close in on the end: still shown and in use at the first, handed back at
  // the second.
  app_.RunFor(0.9);
  EXPECT_TRUE(IsShowing(popup));
  EXPECT_FALSE(InFreeList(popup));
  app_.RunFor(0.1);
  EXPECT_FALSE(IsShowing(popup)) << "the container goes off at 1 s";
  EXPECT_TRUE(InFreeList(popup));
  EXPECT_TRUE(pool_->inUseObjects.empty());
  EXPECT_TRUE(popup.gameObject()->activeSelf()) << "handing back does not deactivate";
  EXPECT_FLOAT_EQ(LocalY(popup.gTextGood.get()), ratingY);
  EXPECT_FLOAT_EQ(LocalY(popup.numSprites[0]->gameObject()), digitY);
  EXPECT_FLOAT_EQ(Alpha(popup.numSprites[0]->gameObject()), 1);
  EXPECT_FLOAT_EQ(popup.mainText->color.a, 1);

  // Taken again for another rating: shown at full opacity.
  ASSERT_EQ(pool_->Take(), popup.gameObject());
  popup.PlayEffectByState(HitRating::PERFECT, "43", "0ms", 122);
  EXPECT_FLOAT_EQ(Alpha(popup.gTextPerfect.get()), 1);
  // GOOD is hidden in this play, so its opacity can only come from the restoring at the end of the
  // last one.
  EXPECT_FLOAT_EQ(Alpha(popup.gTextGood.get()), 1) << "the faded GOOD image was restored";
  EXPECT_FALSE(popup.gTextGood->activeSelf());
  EXPECT_TRUE(IsShowing(popup));
}

TEST_F(RatingPopupTest, DisplaySwitchesHideGroupsButThePopupStillRunsItsSecond) {
  struct Case {
    bool rating, combo, hud;
    bool ratingShown, comboShown, textShown;
  };
  // The first three columns are the switches, the last three what shows. The HUD switch overrides
  // the other two: with it off, the rating and the combo stay hidden although their own switches
  // are on.
  const Case cases[] = {
      {true, true, true, true, true, true},
      {false, true, true, false, true, true},
      {true, false, true, true, false, true},
      {true, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    // Set before the popup is taken, so they hold for its set-up as well as for the play.
    SettingController::set_IsShowRating(c.rating);
    SettingController::set_IsShowCombo(c.combo);
    SettingController::set_IsShowHUD(c.hud);
    TextScoreBonusEffect& popup = Take();
    popup.PlayEffectByState(HitRating::COOL, "5", "1ms", 121);
    EXPECT_EQ(popup.ratingContainer->activeSelf(), c.ratingShown);
    EXPECT_EQ(popup.comboContainer->activeSelf(), c.comboShown);
    EXPECT_EQ(popup.mainText->gameObject()->activeSelf(), c.textShown);
    app_.RunFor(0.9);
    EXPECT_FALSE(InFreeList(popup));
    app_.RunFor(0.1);
    // A popup with hidden groups must still come back, or the pool would count it as in use for
    // good.
    EXPECT_TRUE(InFreeList(popup)) << c.rating << c.combo << c.hud;
  }
}

TEST_F(RatingPopupTest, APlayOverARunningOneStopsItWithoutItsEndStep) {
  TextScoreBonusEffect& popup = Take();
  const float ratingY = LocalY(popup.gTextBad.get());
  popup.PlayEffectByState(HitRating::BAD, "3", "", 121);
  app_.RunFor(0.25);
  const float risen = LocalY(popup.gTextBad.get());
  // Without a rise here, the last check could not tell the first start height from the second.
  ASSERT_GT(risen, ratingY);
  popup.PlayEffectByState(HitRating::BAD, "4", "", 122);
  // 1.1 s after the first play began but only 0.85 s into the second. Had the first one's end step
  // survived, it would have hidden the popup at 1 s.
  app_.RunFor(0.85);
  EXPECT_TRUE(IsShowing(popup)) << "the first play's end never ran";
  EXPECT_FALSE(InFreeList(popup));
  // Brings the second play to its full second.
  app_.RunFor(0.15);
  EXPECT_FALSE(IsShowing(popup));
  EXPECT_TRUE(InFreeList(popup));
  EXPECT_FLOAT_EQ(LocalY(popup.gTextBad.get()), risen) << "the second play started where the image stood";
}

// The sequences a popup keeps for its ratings are its own: whether it
// played or not, they end with it, destroyed alone or by its pool.
TEST_F(RatingPopupTest, ItsKeptSequencesEndWhenThePopupIsDestroyed) {
  // Covers four ways to end: idle or in mid-play, each destroyed alone or through the pool.
  for (const bool played : {false, true}) {
    for (const bool byPool : {false, true}) {
      engine::GameObject* source = engine::GameObject::New("PopupTemplate");
      RatingPopupTemplate::Dress(*source);
      source->SetActive(false);
      pool_ = std::make_shared<GameObjectPool>();
      pool_->CreateItem(source, nullptr);
      // The count covers the whole engine, so it is taken before the popup exists and only the
      // difference matters.
      const int before = engine::Tweens::ActiveCount();
      auto& popup = *pool_->Take()->GetComponent<TextScoreBonusEffect>();
      app_.RunFrame();
      // Without this, a popup that made no sequences at all would pass the final comparison.
      ASSERT_GT(engine::Tweens::ActiveCount(), before) << "the popup keeps its sequences";
      if (played) {
        popup.PlayEffectByState(HitRating::GOOD, "12", "3ms", 121);
        // Stops in mid-play, before the end step could tidy anything up.
        app_.RunFor(0.3);
      }
      if (byPool) {
        pool_->DestroyAll();
      } else {
        engine::DestroyImmediate(popup.gameObject());
      }
      EXPECT_EQ(engine::Tweens::ActiveCount(), before) << "played " << played << ", by its pool " << byPool;
      // The template is destroyed by hand in each round, so that templates do not pile up across
      // the four.
      engine::DestroyImmediate(source);
    }
  }
}

// Its sequences are made before its first play and every play replays one:
// however often and in whatever order the ratings come, no tween is made.
TEST_F(RatingPopupTest, EveryPlayReplaysASequenceMadeBeforeTheFirstOne) {
  TextScoreBonusEffect& popup = Take();
  // Take has already run the set-up frame, so this count includes the kept sequences.
  const int kept = engine::Tweens::ActiveCount();
  // At least one for each of the four ratings.
  ASSERT_GE(kept, 4);
  for (int round = 0; round < 3; ++round) {
    for (const HitRating rating : {HitRating::PERFECT, HitRating::GOOD, HitRating::COOL, HitRating::BAD}) {
      popup.PlayEffectByState(rating, "12", "3ms", 121);
      EXPECT_EQ(engine::Tweens::ActiveCount(), kept) << "round " << round;
      // In the first round each play cuts off the one before at 0.3 s; in the later ones each runs
      // past its end at 1 s. Neither replaying an interrupted sequence nor a finished one may add
      // a tween.
      app_.RunFor(round == 0 ? 0.3 : 1.1);
    }
  }
  EXPECT_EQ(engine::Tweens::ActiveCount(), kept);
}

TEST_F(RatingPopupTest, ARatingOutsideTheFourShowsNothingAndHandsNothingBack) {
  TextScoreBonusEffect& popup = Take();
  // The cast makes a value that is none of the four ratings.
  popup.PlayEffectByState(static_cast<HitRating>(4), "12", "5ms", 121);
  EXPECT_FALSE(IsShowing(popup));
  EXPECT_EQ(popup.mainText->text, "");
  // Longer than a normal play, so a hand-back on the usual timing would have happened by now. The
  // popup stays among the objects in use.
  app_.RunFor(1.2);
  EXPECT_FALSE(InFreeList(popup));
  EXPECT_EQ(pool_->inUseObjects.size(), 1u);
}

TEST_F(RatingPopupTest, TheCompactLayoutShowsXAndTheComboInTheRatingsColourAndBelongsToNoPool) {
  // Both switches are off, yet the rating and the text are expected to show below: this layout
  // does not follow them.
  SettingController::set_IsShowHUD(false);
  SettingController::set_IsShowRating(false);
  engine::GameObject* source = engine::GameObject::New("CompactTemplate");
  TextScoreBonusEffect* made = RatingPopupTemplate::Dress(*source);
  // The compact layout: no container (its group stays as a plain group)
  // and no digits.
  made->container->SetActive(true);
  // Cleared after the group is switched on, since the group is reached through this reference.
  // IsShowing is false without a container, so the checks below look at the parts themselves.
  made->container = {};
  // Destroyed before the reference to it is cleared, and before the pool takes the template.
  engine::DestroyImmediate(made->comboContainer.get());
  made->comboContainer = {};
  made->numSprites.clear();
  pool_ = std::make_shared<GameObjectPool>();
  pool_->CreateItem(source, nullptr);
  auto& popup = *pool_->Take()->GetComponent<TextScoreBonusEffect>();
  app_.RunFrame();

  popup.PlayEffectByState(HitRating::GOOD, "12", "9ms", 25);
  // The combo replaces the text passed in, so "9ms" does not appear.
  EXPECT_EQ(popup.mainText->text, "x12");
  EXPECT_EQ(popup.mainText->color, popup.colorEffectGood);
  EXPECT_TRUE(popup.gTextGood->activeSelf());
  EXPECT_EQ(hud_test::RatingOrder(popup), 25);
  EXPECT_FLOAT_EQ(popup.mainText->transform()->localScale().x, 0.5f);
  // The compact play in steps: the text has grown from half to full size by 0.1 s, is still opaque
  // at 0.6 s, and is fully faded with the rating hidden at 1 s.
  app_.RunFor(0.1);
  EXPECT_FLOAT_EQ(popup.mainText->transform()->localScale().x, 1);
  app_.RunFor(0.5);
  EXPECT_FLOAT_EQ(popup.mainText->color.a, 1) << "held";
  app_.RunFor(0.4);
  // The text stays transparent at the end, unlike the full layout, which restores its opacity.
  EXPECT_FLOAT_EQ(popup.mainText->color.a, 0);
  EXPECT_FALSE(popup.gTextGood->activeSelf());
  EXPECT_FALSE(InFreeList(popup)) << "the compact layout goes back to no pool";
}

}  // namespace
