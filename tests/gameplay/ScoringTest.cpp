// Score, combo, the rating counters and the percents: the score table, the
// lucky boost's truncation, bot play keeping counts but no score, the
// popups' combo text and sort order, and the single-precision truncations
// of accuracy and top percent as the HUD line shows them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../hud/PopupProbe.h"
#include "PlayRulesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "gameplay/GameController.h"
#include "hud/HitRating.h"
#include "rewards/LuckyItemFixture.h"

namespace {

// Drives the fixture's GameController through its rating, miss and score calls, or writes its
// counters by hand, then reads back the fields, the result record, the popup and the HUD info
// line. Calls made in play raise the counters and the combo together, while the arithmetic tests
// set the counters directly so that each formula can be tried alone. Score, combo and counts live
// on in the one controller for a whole test, so a loop sets again what its case depends on, and
// the order of steps matters.
class ScoringTest : public gameplay_test::PlayRulesTest {};

TEST_F(ScoringTest, RatingBonusFollowsTheTableAndPerfectGrowsWithTheCombo) {
  struct Case {
    HitRating rating;
    int combo;
    int bonus;
  };
  // PERFECT pays 2 plus the combo, so a combo of 10 gives 12, while the other ratings ignore the
  // combo. The cast 7 stands for a rating outside the table, which earns nothing.
  const Case cases[] = {
      {HitRating::PERFECT, 0, 2},  {HitRating::PERFECT, 10, 12}, {HitRating::GOOD, 10, 2},
      {HitRating::COOL, 10, 1},    {HitRating::BAD, 10, 0},      {static_cast<HitRating>(7), 10, 0},
  };
  for (const Case& c : cases) {
    game_.combo = c.combo;
    EXPECT_EQ(game_.GetScoreTouchedBonus(c.rating), c.bonus)
        << "rating " << static_cast<int>(c.rating) << " combo " << c.combo;
  }
  GameController::SCORE_TOUCHED_GOOD = 4;  // a table value, read at each call
  EXPECT_EQ(game_.GetScoreTouchedBonus(HitRating::GOOD), 4);
}

TEST_F(ScoringTest, LuckyBoostScalesPointsAndTruncatesTowardZero) {
  struct Case {
    float boost;  // 0: no lucky-item manager
    int points;
    int added;
  };
  // The product loses its fraction: 3 points at 1.5 are 4.5 and add 4, and 3 at 2.5 are 7.5 and
  // add 7. Rounding to nearest would give 8 there.
  const Case cases[] = {{0, 3, 3}, {1, 3, 3}, {1.5f, 3, 4}, {1.5f, 1, 1}, {2.5f, 3, 7}};
  for (const Case& c : cases) {
    std::optional<lucky_test::LuckyItems> lucky;
    if (c.boost > 0) {
      lucky.emplace();
      // An item's rate is the part above 1, so a boost of 1.5 takes an item of rate 0.5. At
      // exactly 1 the manager exists but no item is taken, which must act like having no manager.
      if (c.boost > 1) lucky_test::LuckyItems::Taken(*lucky->Add({.rate = c.boost - 1}));
    }
    // updateScore sets the total instead of adding to it, so each case starts from 100 whatever
    // the last one left.
    game_.updateScore(100);
    game_.AddScore(c.points);
    EXPECT_EQ(game_.score, 100 + c.added) << "boost " << c.boost << " points " << c.points;
    if (lucky) lucky->Destroy();
  }
  EXPECT_EQ(game_.GetResultRecord().Score(), game_.score) << "the record follows the score";
  // The line is read after the last case, where 100 + 7 gives 107.
  EXPECT_NE(f_.InfoLine().find("Score:107"), std::string::npos) << f_.InfoLine();
}

TEST_F(ScoringTest, EveryRatingCountsAndRaisesTheComboAndAMissResetsIt) {
  const HitRating ratings[] = {HitRating::PERFECT, HitRating::PERFECT, HitRating::GOOD, HitRating::COOL,
                               HitRating::BAD};
  for (HitRating rating : ratings) game_.PlayBoxTouchedEffectTextByState(rating);
  EXPECT_EQ(game_.perfectCount, 2);
  EXPECT_EQ(game_.goodCount, 1);
  EXPECT_EQ(game_.coolCount, 1);
  EXPECT_EQ(game_.badCount, 1);
  EXPECT_EQ(game_.combo, 5) << "BAD keeps the chain";
  EXPECT_EQ(game_.GetResultRecord().PerfectCount(), 0) << "a rating decided elsewhere leaves the record alone";
  // One call is one miss in missCount, whatever its arguments, and it drops the combo from 5 to 0,
  // so the next rating starts again at 1.
  game_.ApplyMiss(2, 1);
  EXPECT_EQ(game_.combo, 0);
  EXPECT_EQ(game_.missCount, 1);
  game_.PlayBoxTouchedEffectTextByState(HitRating::GOOD);
  EXPECT_EQ(game_.combo, 1);
}

TEST_F(ScoringTest, PopupsShowTheRatingAndComboAtRisingSortOrdersFrom121) {
  // The combo is set to 41 by hand; the rating raises it before the popup is filled, so 42 is
  // shown, padded to three digits.
  game_.combo = 41;
  game_.PlayBoxTouchedEffectTextByState(HitRating::COOL);
  TextScoreBonusEffect& popup = *f_.popup;
  EXPECT_EQ(hud_test::RatingOrder(popup), 121) << "the first popup of a game";
  EXPECT_EQ(hud_test::ShownDigits(popup), "042-") << "the combo its own rating raised";
  EXPECT_EQ(popup.mainText->text, "") << "no timing for a rating decided elsewhere";
  EXPECT_EQ(popup.shownRating(), popup.gTextCool.get());
  for (const auto* rating : {&popup.gTextPerfect, &popup.gTextGood, &popup.gTextCool, &popup.gTextBad})
    EXPECT_EQ((*rating)->activeSelf(), rating->get() == popup.gTextCool.get());
  // The same popup object is read again below, so a second rating must refill it and move it one
  // sort order up, from 121 to 122.
  game_.PlayBoxTouchedEffectTextByState(HitRating::PERFECT);
  EXPECT_EQ(hud_test::RatingOrder(popup), 122);
  EXPECT_EQ(hud_test::ShownDigits(popup), "043-");
}

TEST_F(ScoringTest, BotPlayChangesCountsComboAndPopupsButNeverTheScore) {
  f_.level->isBotPlay = true;
  game_.PlayBoxTouchedEffectTextByState(HitRating::PERFECT);
  game_.AddScore(game_.GetScoreTouchedBonus(HitRating::PERFECT) + 2);
  // Setting the score outright must be ignored in bot play too, not only adding to it.
  game_.updateScore(500);
  EXPECT_EQ(game_.score, 0);
  EXPECT_EQ(game_.GetResultRecord().Score(), 0);
  EXPECT_EQ(game_.perfectCount, 1);
  EXPECT_EQ(game_.combo, 1);
  EXPECT_EQ(hud_test::RatingOrder(*f_.popup), 121);
  // The miss rewrites the info line, so the check below reads text made during bot play.
  game_.ApplyMiss(0, 0);
  EXPECT_EQ(f_.InfoLine().find("Score"), std::string::npos) << "bot play shows no score: " << f_.InfoLine();

  f_.level->isBotPlay = false;
  game_.AddScore(3);
  // Exactly 3 shows that nothing earned during bot play was kept back and added later.
  EXPECT_EQ(game_.score, 3);
}

TEST_F(ScoringTest, AccuracyAndTopPercentTruncateInSinglePrecision) {
  struct Case {
    int perfect, good, cool, bad, miss, passed;
    float accuracy, perfectPercent;
    int top;
  };
  // Accuracy weighs a perfect 1 and a good 0.75, over all judged notes with the misses: 90 + 7.5
  // of 100 is 97.5. The perfect share divides by the passed boxes instead. Top is 200 less twice
  // the accuracy less half the perfect share, cut to a whole number and held within 1 to 99, so
  // 200 for only misses becomes 99.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 100, 0, 1},         // nothing judged yet
      {0, 0, 0, 0, 5, 5, 0, 0, 99},          // only misses
      {90, 10, 0, 0, 0, 100, 97.5f, 90, 1},  // 200 - 195 - 45 is below 1
      {1, 1, 1, 1, 0, 4, 62.5f, 25, 62},     // 200 - 125 - 12.5
      {2, 0, 0, 0, 1, 3, 66.66f, 66.66f, 33},  // two thirds, truncated at two decimals
      {3, 0, 0, 0, 0, 0, 100, 0, 1},         // no passed box: no perfect share
  };
  for (const Case& c : cases) {
    game_.perfectCount = c.perfect;
    game_.goodCount = c.good;
    game_.coolCount = c.cool;
    game_.badCount = c.bad;
    game_.missCount = c.miss;
    game_.passedPlayerBoxCount = c.passed;
    const std::string label = std::to_string(c.perfect) + "/" + std::to_string(c.good) + "/" +
                              std::to_string(c.cool) + "/" + std::to_string(c.bad) + "/" + std::to_string(c.miss);
    EXPECT_FLOAT_EQ(game_.GetAccuracy(), c.accuracy) << label;
    EXPECT_FLOAT_EQ(game_.GetPerfectPercent(), c.perfectPercent) << label;
    EXPECT_EQ(game_.GetTopPercent(), c.top) << label;
  }
}

TEST_F(ScoringTest, TheInfoLineShowsTheAccuracyInItsShortestForm) {
  f_.hud->UpdateScoreInfo();
  EXPECT_NE(f_.InfoLine().find("Score:0 | Misses:0 | Accuracy:100%"), std::string::npos) << f_.InfoLine();
  // Writing the counters does not touch the line; the miss that follows brings it up to date. 97.5
  // / 101 is 96.534 percent, cut to 96.53.
  game_.perfectCount = 90;
  game_.goodCount = 10;
  game_.ApplyMiss(1, 0);  // a miss refreshes the line: 97.5 of 100 over 101
  EXPECT_NE(f_.InfoLine().find("| Misses:1 | Accuracy:96.53%"), std::string::npos) << f_.InfoLine();
}

TEST_F(ScoringTest, SpeedBonusesCountWholeUnitsAndTenths) {
  struct Case {
    float boxSpeed, gameSpeed;
    int bySpeed, byGameSpeed;
  };
  // The box speed bonus is the whole part of the gain over the base of 6.25: 12.5 gives 6, 7.2
  // gives 0, and a slower 3.125 gives 0, not a negative. The game speed bonus counts tenths away
  // from 1 and may go negative: 0.5 gives -5.
  const Case cases[] = {{6.25f, 1, 0, 0}, {12.5f, 1.5f, 6, 5}, {3.125f, 0.5f, 0, -5}, {7.2f, 2, 0, 10}};
  for (const Case& c : cases) {
    game_.baseBoxSpeed = 6.25f;
    game_.boxSpeed = c.boxSpeed;
    game_.gameSpeed = c.gameSpeed;
    EXPECT_EQ(game_.GetScoreBonusBySpeed(), c.bySpeed) << c.boxSpeed;
    EXPECT_EQ(game_.GetScoreBonusByGameSpeed(), c.byGameSpeed) << c.gameSpeed;
  }
}

}  // namespace
