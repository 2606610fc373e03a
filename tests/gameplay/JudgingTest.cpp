// Judging in the real game scene: the rating windows by a box's distance
// to the hit line, the rating popup with its combo and timing texts, the
// vocal track and tempo changes at the hit line, the controller's hold and
// release steps and the pooled touch effects.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../hud/PopupProbe.h"
#include "JudgingSceneSupport.h"
#include "chart/BoxBaseData.h"
#include "engine/fx/ParticleSystem.h"
#include "save/SettingController.h"
#include "ui/GameObjectPool.h"

namespace {

using judging_test::JudgingScene;
using judging_test::N;
using judging_test::ProbeController;

// A lone player note at 25 s, near the end of the default 30 s song. The tests using it finish
// within the first few seconds of music, so no box of the chart reaches the line while they place
// their own.
const std::vector<N> kQuietChart = {N(25, 0, 0, true)};

constexpr auto P = HitRating::PERFECT;
constexpr auto G = HitRating::GOOD;
constexpr auto C = HitRating::COOL;
constexpr auto B = HitRating::BAD;

// Δ seconds late (negative: early), rated at 0.5×, 1× and 2× the base
// speed; none where the press no longer reaches the box (the touch path's
// miss or wrong tap).
TEST(Judging, TheWindowsKeepTheirLengthInTimeUpToTwiceTheBaseSpeed) {
  // The three entries of `at` follow the order of `multiples` below, since one index reads both.
  // An empty entry is skipped, not expected to fail.
  struct Row {
    float delta;
    std::optional<HitRating> at[3];
  };
  const Row rows[] = {
      {0, {P, P, P}},       {0.05f, {P, P, P}},   {-0.05f, {P, P, P}},       {0.09f, {G, G, G}},
      {-0.11f, {G, G, G}},  {0.125f, {C, C, C}},  {-0.14f, {C, C, C}},       {0.20f, {B, B, B}},
      {-0.20f, {B, B, B}},  {0.28f, {B, B, B}},   {0.33f, {B, B, std::nullopt}},
      {0.42f, {B, std::nullopt, std::nullopt}},
  };
  JudgingScene scene;
  ProbeController* game = scene.Start(kQuietChart);
  ASSERT_NE(game, nullptr);
  const float multiples[] = {0.5f, 1, 2};
  for (int speed = 0; speed < 3; ++speed) {
    // The speed has to change before the rows are placed, because their distances are computed
    // from the current boxSpeed.
    game->ChangeSpeed(game->baseBoxSpeed * multiples[speed]);
    EXPECT_FLOAT_EQ(game->GetHitAreaScale(), multiples[speed]);
    for (const Row& row : rows) {
      if (!row.at[speed]) continue;
      // Turns seconds into world units: a box 0.09 s late at 2× stands twice as far below the line
      // as at 1×, but the window scale has doubled too, so it is GOOD at both speeds. Size 1.6
      // keeps it a short box.
      BoxBase* box = scene.PlaceBox(true, 1, 1.6f, row.delta * game->boxSpeed);
      EXPECT_EQ(game->JudgeHit(box), *row.at[speed]) << "delta " << row.delta << " at " << multiples[speed] << "x";
    }
  }
}

// The bounds are inclusive and symmetric; from twice the base speed on the
// scale stays 2, so at 3× the windows are 1.0, 1.5 and 1.8 world units.
TEST(Judging, WindowBoundsAreInclusiveAndSymmetricAndTheScaleStopsAtTwo) {
  JudgingScene scene;
  ProbeController* game = scene.Start(kQuietChart);
  ASSERT_NE(game, nullptr);
  // Three times the base speed would give a scale of 3 if it were not capped. The assertion stops
  // the test here because the distances below hold for scale 2 alone.
  game->ChangeSpeed(game->baseBoxSpeed * 3);
  ASSERT_FLOAT_EQ(game->GetHitAreaScale(), 2);
  struct Case {
    float distance;
    HitRating rating;
  };
  // The first three distances sit exactly on a bound and still get the better rating; 1.8001 is
  // just past the last bound and drops to BAD.
  const Case cases[] = {{1.0f, P}, {1.5f, G}, {1.8f, C}, {1.8001f, B}};
  for (const Case& c : cases) {
    for (const float side : {1.0f, -1.0f}) {
      // Placed on the line's own height in the container's space, so the
      // distance is exact.
      game->boxsContainer->transform()->set_position({0, 0, 0});
      BoxBase* box = scene.PlaceBox(true, 0, 1.6f, 0);
      const engine::Vec3 at = box->transform()->position();
      const float lineY = scene.LineY();
      // Side 1 puts the box below the line (late) and -1 above it (early): distance 1.5 with side
      // -1 gives lineY + 1.5, still GOOD.
      box->transform()->set_position({at.x, lineY - side * c.distance, at.z});
      EXPECT_EQ(game->JudgeHit(box), c.rating) << c.distance << (side > 0 ? " late" : " early");
    }
  }
}

// Touches one box per rating without running a frame in between, so the music time stands still
// and the earlier popups are still showing when the next one is checked. The rating comes from the
// box's position and the timing text from its start time, which lets each case choose them
// separately.
TEST(Judging, ARatedHitIsCountedAndShowsAPopupWithItsComboAndTimingTexts) {
  JudgingScene scene;
  ProbeController* game = scene.Start(kQuietChart);
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(scene.RunToMusicTime(2));
  struct Case {
    float pastLine;
    float lateMs;
    HitRating rating;
    const char* offsetText;
  };
  // The text cuts the milliseconds to two decimals and drops trailing zeros: -3.505 becomes -3.50
  // and then "-3.5ms". The extra 0.005 keeps float error in the subtraction from slipping under
  // the expected hundredth. The second case is past the line but early by the clock, so distance
  // alone decides the rating.
  const Case cases[] = {
      {0, 12.345f, P, "12.34ms"},
      {0.6f, -3.505f, G, "-3.5ms"},
      {0.8f, 0, C, "0ms"},
      {2, 250.005f, B, "250ms"},
  };
  int combo = 0;
  for (const Case& c : cases) {
    BoxBase* box = scene.PlaceBox(true, 2, 1.6f, c.pastLine);
    // Solves for the start time that yields the wanted offset: for 12.345 ms it lies 0.225 +
    // 0.012345 = 0.237345 s before the current music time.
    box->noteStartTime = scene.MusicTime() - 0.225f - c.lateMs / 1000;
    ASSERT_TRUE(scene.Touch(box));
    ++combo;
    EXPECT_EQ(box->hitRating, c.rating) << c.offsetText;
    EXPECT_EQ(game->ratingOffsetText, c.offsetText);
    EXPECT_EQ(game->ratingComboText, std::to_string(combo));
    EXPECT_EQ(game->ratingSortOrder, 120 + combo) << "the first popup draws at 121";
    TextScoreBonusEffect* popup = nullptr;
    // Several popups are visible at once from the second case on, so the new one is recognised by
    // its sort order, which grows by one with each hit.
    for (TextScoreBonusEffect* shown : engine::FindObjectsOfType<TextScoreBonusEffect>())
      if (hud_test::IsShowing(*shown) && hud_test::RatingOrder(*shown) == game->ratingSortOrder) popup = shown;
    ASSERT_NE(popup, nullptr) << "a popup shows at the new sort order";
    // Listed in the order of the HitRating values, because the rating is cast to an index below.
    const engine::GameObject* ratingImages[] = {popup->gTextPerfect.get(), popup->gTextGood.get(),
                                                popup->gTextCool.get(), popup->gTextBad.get()};
    EXPECT_EQ(popup->shownRating(), ratingImages[static_cast<int>(c.rating)]);
    EXPECT_TRUE(popup->shownRating()->activeSelf());
    EXPECT_EQ(popup->mainText->text, c.offsetText);
    // The two fixed zeros fit the one-digit combos of this test: combo 4 reads "004-".
    EXPECT_EQ(hud_test::ShownDigits(*popup), "00" + std::to_string(combo) + "-");
    // The count adds up over all triggers and is never reset, so it stays 1 through the later
    // cases. This relies on the PERFECT case coming first.
    EXPECT_EQ(scene.EffectsShown(), 1) << "only the PERFECT tap splashes";
    EXPECT_EQ(popup->transform()->position().y, game->mapData->textScoreBonusEffect->transform()->position().y);
  }
  EXPECT_EQ(game->perfectCount, 1);
  EXPECT_EQ(game->goodCount, 1);
  EXPECT_EQ(game->coolCount, 1);
  EXPECT_EQ(game->badCount, 1);
  EXPECT_EQ(game->combo, 4) << "every rating, BAD included, adds one";
  EXPECT_EQ(game->GetResultRecord().PerfectCount(), 1);
  EXPECT_EQ(game->GetResultRecord().CoolCount(), 1);

  // The popups hide after their second and go back to their pool.
  const size_t free = game->textTouchEffPool->freeObjects.size();
  scene.app.RunFor(1.1);
  EXPECT_EQ(game->textTouchEffPool->freeObjects.size(), free + 4);
  for (const TextScoreBonusEffect* popup : engine::FindObjectsOfType<TextScoreBonusEffect>())
    EXPECT_FALSE(hud_test::IsShowing(*popup));
}

// Two boxes in a row unhit by the time the second reaches the line mute
// the vocals until the next hit of either side; the first box of a song
// has no predecessor, and a single unhit box between hits mutes nothing.
TEST(Judging, TheVocalTrackFollowsHitsAndTwoUnhitBoxesInARow) {
  JudgingScene scene;
  // Nobody presses and bot play is off, so the player's notes at 3, 3.5 and 4.5 pass unhit, while
  // the opponent's at 4 and 5 are hit by the game.
  ProbeController* game = scene.Start(
      {N(3, 0, 0, true), N(3.5f, 0, 1, true), N(4, 0, 2, false), N(4.5f, 0, 3, true), N(5, 0, 0, false)});
  ASSERT_NE(game, nullptr);
  // Starts the vocals at full volume, so that the first step's 1 means "left alone".
  game->musicController->musicPlayer->SetVolume(true, 1);
  struct Step {
    float note;
    float volume;
  };
  // At 3 the unhit box has no predecessor; at 3.5 it is the second in a row and mutes; the
  // opponent's hit at 4 restores the volume; at 4.5 the box before was hit, so one unhit box
  // changes nothing.
  const Step steps[] = {{3, 1}, {3.5f, 0}, {4, 1}, {4.5f, 1}, {5, 1}};
  for (const Step& s : steps) {
    ASSERT_TRUE(scene.RunToMusicTime(s.note + 0.225f + 0.1f));
    EXPECT_FLOAT_EQ(scene.VocalVolume(), s.volume) << "after the note at " << s.note;
  }
}

TEST(Judging, ANoteWithATempoChangesTheBeatClockWhenItsBoxReachesTheLineHitOrNot) {
  JudgingScene scene;
  ProbeController* game = scene.Start({N(3, 0, 0, true), N(4, 0, 1, false)});
  ASSERT_NE(game, nullptr);
  // By 2.7 s the boxes of both notes are out and neither has reached the line, so their data can
  // still be changed in time.
  ASSERT_TRUE(scene.RunToMusicTime(2.7f));
  std::vector<engine::Ref<BoxBase>> boxes;
  // Keeps its own references, since the pool's in-use list changes as boxes are returned. The
  // indices below rely on the pool listing the boxes in chart order.
  for (const auto& object : game->boxSquarePool->inUseObjects) boxes.emplace_back(object->GetComponent<BoxBase>());
  ASSERT_EQ(boxes.size(), 2u);
  // Written after the boxes were created, so the test passes only if the tempo is read when a box
  // reaches the line.
  boxes[0]->boxBaseData->bpm = 150;
  boxes[1]->boxBaseData->bpm = 90;
  const int before = game->musicController->bpm;
  // 3.1 s is past the note's time but before its box meets the line at about 3.225 s, so the tempo
  // must not have changed yet.
  ASSERT_TRUE(scene.RunToMusicTime(3.1f));
  EXPECT_EQ(game->musicController->bpm, before);
  ASSERT_TRUE(scene.RunToMusicTime(3.3f));
  EXPECT_FALSE(boxes[0]->isTouched);
  EXPECT_EQ(game->musicController->bpm, 150) << "the unhit player box";
  ASSERT_TRUE(scene.RunToMusicTime(4.3f));
  EXPECT_TRUE(boxes[1]->isTouched);
  EXPECT_EQ(game->musicController->bpm, 90) << "the opponent's hit box";
}

TEST(Judging, EveryHitRaisesTheTouchEventAndRestartsTheFocusTimer) {
  JudgingScene scene;
  ProbeController* game = scene.Start(kQuietChart);
  ASSERT_NE(game, nullptr);
  std::vector<BoxBase*> raised;
  const engine::Subscription listening = game->onTouchBox.Add([&](BoxBase* box) { raised.push_back(box); });
  for (const bool player : {true, false}) {
    // Lets the focus timer rise above zero first; without that the zero expected after the touch
    // would prove nothing.
    scene.app.RunFrames(5);
    ASSERT_GT(game->focusTimer, 0);
    BoxBase* box = scene.PlaceBox(player, 1, 1.6f, 0);
    ASSERT_TRUE(scene.Touch(box));
    EXPECT_EQ(game->focusTimer, 0) << (player ? "player" : "opponent");
    EXPECT_EQ(raised.back(), box);
  }
  game->OnTouchedBox(nullptr);
  EXPECT_EQ(raised.size(), 2u) << "nothing raised for no box";
}

TEST(Judging, TheControllerHoldsFromTheHeadAndReleasesFromTheTouchList) {
  JudgingScene scene;
  ProbeController* game = scene.Start(kQuietChart);
  ASSERT_NE(game, nullptr);
  // The two boxes differ in kind: 1.6 is below the long-box size of 2.8 and 8 is above it. Both
  // stand close enough to the line to be touched.
  BoxBase* shortBox = scene.PlaceBox(true, 0, 1.6f, 0.3f);
  BoxBase* longBox = scene.PlaceBox(true, 1, 8, -0.2f);
  game->HandleLongTouch(longBox, 0, {});
  EXPECT_EQ(longBox->heldLength, 0) << "not touched: nothing held";
  ASSERT_TRUE(scene.Touch(longBox));
  ASSERT_TRUE(scene.Touch(shortBox));
  game->HandleLongTouch(shortBox, 0, {});
  EXPECT_EQ(shortBox->heldLength, 0) << "a short box is never held";
  // Moved 2 units past the line, as a held note scrolls on.
  const engine::Vec3 at = longBox->transform()->position();
  longBox->transform()->set_position({at.x, scene.LineY() - 2, at.z});
  game->HandleLongTouch(longBox, 0, {});
  EXPECT_FLOAT_EQ(longBox->heldLength, 2);
  // Back to 1 unit past the line, which is less than the 2 already held, so the stored length must
  // not shrink.
  longBox->transform()->set_position({at.x, scene.LineY() - 1, at.z});
  game->HandleLongTouch(longBox, 0, {});
  EXPECT_FLOAT_EQ(longBox->heldLength, 2) << "the longest hold is kept";

  // Sets the controller's touch state by hand: both boxes listed and the long one as the touched
  // object. Ending the long one must clear that object and leave the short box in the list.
  game->touchList = {engine::Ref<BoxBase>(shortBox), engine::Ref<BoxBase>(longBox)};
  game->touchedBoxObject = engine::Ref<engine::GameObject>(longBox->gameObject());
  game->HandleTouchEnd(longBox, 0);
  EXPECT_TRUE(longBox->isTouchEnded);
  EXPECT_FALSE(game->touchedBoxObject);
  ASSERT_EQ(game->touchList.size(), 1u);
  EXPECT_EQ(game->touchList[0].get(), shortBox);
  EXPECT_EQ(game->scores.size(), 2u) << "each box scored once";
  // Ending a box that has already ended, or no box, must not score again; the probe logs each
  // updateScore call, so a repeat would show as a third entry.
  game->HandleTouchEnd(longBox, 0);
  game->HandleTouchEnd(nullptr, 0);
  EXPECT_EQ(game->scores.size(), 2u);
}

// Touch effects come from their template's pool, are coloured and
// triggered by lane, and go back to the pool after their time.
TEST(Judging, TouchEffectsComeFromTheirPoolAndGoBackAfterTheirTime) {
  JudgingScene scene;
  ProbeController* game = scene.Start(kQuietChart);
  ASSERT_NE(game, nullptr);
  // The template itself is changed, so the copies made from it carry the particle system, colours
  // and time set here.
  engine::GameObject* effectTemplate = game->mapData->tapEffect.get();
  auto* particle = effectTemplate->AddComponent<engine::ParticleSystem>();
  auto* touch = effectTemplate->GetComponent<TouchEffect>();
  touch->particle = engine::Ref<engine::ParticleSystem>(particle);
  touch->colorLane = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  touch->time = 0.25f;
  // Drops the pools built so far, so that the next effect comes from a new pool filled from the
  // changed template.
  game->touchEffectPoolHash.clear();

  BoxBase* box = scene.PlaceBox(true, 1, 1.6f, 0);
  game->addTouchEffect(box, {1, 2, 0}, 1, nullptr);
  const auto pool = game->GetTouchEffectPool(effectTemplate);
  ASSERT_EQ(pool->inUseObjects.size(), 1u);
  engine::GameObject* shown = pool->inUseObjects[0].get();
  const auto* shownTouch = shown->GetComponent<TouchEffect>();
  EXPECT_EQ(shown->transform()->localPosition().y, 2);
  EXPECT_EQ(shownTouch->particle->startColor, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(shownTouch->particle->transform()->localScale().y, 1) << "not mirrored";
  EXPECT_EQ(scene.EffectsShown(), 1);
  // The first effect is still showing, so the pool has to supply a second object.
  game->addTouchEffect(box, {0, 0, 0}, 3, nullptr);
  EXPECT_EQ(pool->inUseObjects.size(), 2u);
  EXPECT_EQ(scene.EffectsShown(), 2);

  // Longer than the effect's 0.25 s, so both have gone back to the pool.
  scene.app.RunFor(0.3);
  EXPECT_TRUE(pool->inUseObjects.empty());
  EXPECT_EQ(pool->freeObjects.size(), 2u);
  game->addTouchEffect(box, {0, 0, 0}, 3, nullptr);
  EXPECT_EQ(pool->freeObjects.size() + pool->inUseObjects.size(), 2u) << "reused, not grown";
  EXPECT_EQ(pool->inUseObjects[0]->GetComponent<TouchEffect>()->particle->startColor,
            (engine::Color{0, 1, 0, 1}))
      << "a lane beyond the colours keeps the last one";

  SettingController::set_IsShowNoteSplash(false);
  game->addTouchEffect(box, {0, 0, 0}, 0, nullptr);
  // The one still in use is the effect from the call before; no frame has run that could return
  // it.
  EXPECT_EQ(pool->inUseObjects.size(), 1u) << "splashes off: nothing shown";
}

}  // namespace
