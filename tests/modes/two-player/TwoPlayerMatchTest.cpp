// The two-player match state: a side's points, combo, counters and
// percentages, the match's result and health share, and the record kind of
// the mode.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/HeadlessEngine.h"
#include "modes/two-player/BattlePlayer.h"
#include "modes/two-player/TwoPlayerGameRecord.h"
#include "modes/two-player/TwoPlayerMatch.h"
#include "util/RandomUtil.h"

namespace {

// A world, so the tunables and the shared random source start fresh.
class TwoPlayerMatchTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app;
};

// Units and notes are separate counts, since a long note is one note with several units.
// HitPercent divides by the units, PerfectPercent by the notes.
std::shared_ptr<BattlePlayer> Side(int units = 10, int notes = 10, float multiplier = 1) {
  return std::make_shared<BattlePlayer>("Player 1", "P1", units, notes, nullptr, multiplier);
}

// One step of a side's play: a hit (amount, rating) or a miss.
struct Step {
  bool miss = false;
  int amount = 1;
  HitRating rating = HitRating::PERFECT;
};
Step Hit(HitRating rating, int amount = 1) { return {false, amount, rating}; }
// Only the miss flag counts here; the amount and rating merely fill the struct.
Step Miss() { return {true, 0, HitRating::PERFECT}; }

struct PlayCase {
  const char* name;
  float multiplier;
  std::vector<Step> steps;
  // hitCount is in units and each miss takes one off, so it can differ from the number of hits and
  // fall below zero. The combo counts hits, whatever their amount.
  int score, hitCount, combo, missCount, perfect, good, cool, bad;
};

TEST_F(TwoPlayerMatchTest, HitsAndMissesCountPointsComboAndUnits) {
  using R = HitRating;
  // A PERFECT is worth 3 plus the combo it has just reached, with the combo's part capped at 5:
  // the first gives 4, the fifth 8, the sixth 8 again. GOOD gives 2, COOL and BAD 1 each, with no
  // combo part. The multiplier is applied to these points and a half rounds to the even neighbour,
  // so 1.5 becomes 2 and 0.5 becomes 0. Any rating lengthens the combo, which is why the PERFECT
  // after four weaker hits is worth 8.
  const std::vector<PlayCase> cases = {
      {"first PERFECT at x1.5 is 4 points, 6 rounded", 1.5f, {Hit(R::PERFECT)}, 6, 1, 1, 0, 1, 0, 0, 0},
      {"BAD at x1.5 is 1.5, even 2", 1.5f, {Hit(R::BAD)}, 2, 1, 1, 0, 0, 0, 0, 1},
      {"COOL at x0.5 is 0.5, even 0", 0.5f, {Hit(R::COOL)}, 0, 1, 1, 0, 0, 0, 1, 0},
      {"PERFECT worth 4,5,6,7,8,8", 1, std::vector<Step>(6, Hit(R::PERFECT)), 4 + 5 + 6 + 7 + 8 + 8, 6, 6, 0, 6, 0, 0, 0},
      {"GOOD, COOL and BAD keep the combo growing",
       1,
       {Hit(R::GOOD), Hit(R::COOL), Hit(R::BAD), Hit(R::GOOD), Hit(R::PERFECT)},
       2 + 1 + 1 + 2 + 8,
       5, 5, 0, 1, 2, 1, 1},
      {"a miss resets the combo and keeps the score",
       1,
       {Hit(R::PERFECT), Hit(R::PERFECT), Miss(), Hit(R::PERFECT)},
       4 + 5 + 4,
       2, 1, 1, 3, 0, 0, 0},
      {"a three-segment long note: 3 units, 1 combo, 1 PERFECT", 1, {Hit(R::PERFECT, 3)}, 4, 3, 1, 0, 1, 0, 0, 0},
      {"more misses than units go negative", 1, {Hit(R::GOOD), Miss(), Miss(), Miss()}, 2, -2, 0, 3, 0, 1, 0, 0},
      {"an unknown rating counts only units and combo", 1, {Hit(static_cast<R>(7))}, 0, 1, 1, 0, 0, 0, 0, 0},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh side per row, so no combo or score carries over.
    auto side = Side(10, 10, c.multiplier);
    for (const Step& step : c.steps) step.miss ? side->Miss() : side->Hit(step.amount, step.rating);
    EXPECT_EQ(side->Score(), c.score);
    EXPECT_EQ(side->HitCount(), c.hitCount);
    EXPECT_EQ(side->Combo(), c.combo);
    EXPECT_EQ(side->MissCount(), c.missCount);
    EXPECT_EQ(side->PerfectCount(), c.perfect);
    EXPECT_EQ(side->GoodCount(), c.good);
    EXPECT_EQ(side->CoolCount(), c.cool);
    EXPECT_EQ(side->BadCount(), c.bad);
  }
}

TEST_F(TwoPlayerMatchTest, PercentagesDivideInFloatingPointAndClamp) {
  // Different numbers of units and notes, so a percentage that used the wrong one would show.
  auto side = Side(4, 3);
  side->Hit(1, HitRating::PERFECT);
  EXPECT_FLOAT_EQ(side->HitPercent(), 25.0f) << "1 of 4 units, not an integer division";
  EXPECT_FLOAT_EQ(side->PerfectPercent(), 100.0f / 3.0f) << "1 PERFECT of 3 notes";
  side->Miss();
  side->Miss();
  // One hit less two misses. The count itself stays negative; only the percentage is clamped.
  EXPECT_EQ(side->HitCount(), -1);
  EXPECT_EQ(side->HitPercent(), 0.0f) << "a negative hit count clamps to 0";
  // The count goes from -1 to 8 of 4 units, which would be 200 percent.
  side->Hit(9, HitRating::GOOD);
  EXPECT_EQ(side->HitPercent(), 100.0f) << "more units than the side has clamps to 100";
}

TEST_F(TwoPlayerMatchTest, ASideWithoutNotesDividesByNothing) {
  // With zero units and zero notes every share would divide by zero. The expected answer is plain
  // 0, not NaN or infinity, which would spread into whatever is computed from it.
  auto empty = Side(0, 0);
  EXPECT_EQ(empty->NoteScore(), 0.0f);
  EXPECT_EQ(empty->PointWeight(), 0.0f);
  empty->Hit(1, HitRating::PERFECT);
  EXPECT_EQ(empty->HitPercent(), 0.0f);
  EXPECT_EQ(empty->PerfectPercent(), 0.0f);
  // A hit by the other side does not tip the balance either: the bar stays in the middle when one
  // side has nothing to divide by.
  TwoPlayerMatch match(Side(), empty);
  match.FirstPlayerHit(1, HitRating::PERFECT);
  EXPECT_EQ(match.HealthRatio(), 0.5f);
}

TEST_F(TwoPlayerMatchTest, ANonFiniteMultiplierCountsAsOne) {
  // A NaN or infinite factor would leave no meaningful whole number to add to the score, so it is
  // replaced when the side is made. The first PERFECT then gives its plain 4 points.
  for (float ratio : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    auto side = Side(4, 4, ratio);
    EXPECT_EQ(side->ScoreMultiplier(), 1.0f);
    side->Hit(1, HitRating::PERFECT);
    EXPECT_EQ(side->Score(), 4);
  }
}

TEST_F(TwoPlayerMatchTest, PoolSharesFollowTheCounts) {
  // The note score goes with the units and the point weight with the notes: for 4 units it is 50
  // with either 4 or 5 notes, while the weight drops from 12.5 at 4 notes to 10 at 5.
  auto side = Side(4, 5);
  EXPECT_FLOAT_EQ(side->NoteScore(), 50.0f);
  EXPECT_FLOAT_EQ(side->PointWeight(), 10.0f);
  EXPECT_EQ(side->RatingPoints(), 0);
  side->Hit(1, HitRating::PERFECT);
  side->Hit(1, HitRating::GOOD);
  side->Hit(1, HitRating::COOL);
  side->Hit(1, HitRating::BAD);
  // Rating points differ from the score: PERFECT is 3 without any combo part, and BAD adds nothing
  // although it scores 1.
  EXPECT_EQ(side->RatingPoints(), 3 + 2 + 1);
}

TEST_F(TwoPlayerMatchTest, TheResultIsDecidedByScoreAlone) {
  struct Case {
    int first, second;
    BattleResult result;
  };
  for (const Case& c : std::vector<Case>{{0, 0, BattleResult::Draw},
                                         {12, 12, BattleResult::Draw},
                                         {13, 12, BattleResult::FirstPlayerWin},
                                         {12, 13, BattleResult::SecondPlayerWin}}) {
    auto first = Side();
    auto second = Side();
    // Scores are set directly, so the result is tested apart from the rules that earn points.
    first->SetScore(c.first);
    second->SetScore(c.second);
    // Counts play no part: the loser by score has every PERFECT.
    (c.first < c.second ? first : second)->SetPerfectCount(9);
    TwoPlayerMatch match(first, second);
    EXPECT_EQ(match.Result(), BattleResult::Draw) << "undecided until the song ends";
    // CalculateResult both returns the outcome and stores it; Result merely reads what was stored,
    // and answers Draw until then.
    EXPECT_EQ(match.CalculateResult(), c.result) << c.first << " to " << c.second;
    EXPECT_EQ(match.Result(), c.result);
  }
}

// The share is (H1 + B1) / (H1 + H2 + B1 + B2), rounded to two decimals. H is the health that hits
// and misses pass between the sides, starting at 50 each; B is a side's rating points times its
// point weight.
TEST_F(TwoPlayerMatchTest, TheHealthShareMovesWithHitsAndRatings) {
  auto first = Side(4, 4);
  auto second = Side(4, 4);
  TwoPlayerMatch match(first, second);
  EXPECT_EQ(match.HealthRatio(), 0.5f);
  // One unit moves 50 health: H1 100, H2 0; B1 = 3 × 12.5 = 37.5.
  match.FirstPlayerHit(1, HitRating::PERFECT);
  // The second side has neither health nor rating points left: 137.5 / 137.5.
  EXPECT_EQ(match.HealthRatio(), 1.0f);
  // A second-side GOOD moves it back: H1 50, H2 50, B1 37.5, B2 25.
  match.SecondPlayerHit(1, HitRating::GOOD);
  EXPECT_FLOAT_EQ(match.HealthRatio(), 0.54f) << "87.5 / 162.5 = 0.538 rounds to 0.54";
  // A miss hands 50 health to the other side but leaves the ratings already earned, so B2 stays at
  // 25.
  match.SecondPlayerMiss();
  EXPECT_EQ(second->HitCount(), 0);
  EXPECT_FLOAT_EQ(match.HealthRatio(), 0.85f) << "H1 100, H2 0, B1 37.5, B2 25: 137.5 / 162.5 = 0.846";
}

TEST_F(TwoPlayerMatchTest, TheTextFormListsTheSide) {
  auto side = Side(4, 4);
  side->Hit(1, HitRating::PERFECT);
  side->Hit(1, HitRating::GOOD);
  side->Hit(1, HitRating::GOOD);
  side->Miss();
  // "hit" is the unit count after the miss, 3 - 1 = 2, not the number of hits made. GOOD hits are
  // not listed separately.
  EXPECT_EQ(side->ToString(), "miss: 1, hit: 2, perfect: 1, total notes: 4, note score: 50");
}

TEST_F(TwoPlayerMatchTest, EachSideGetsItsOwnGuidFromTheSharedSource) {
  RandomUtil::Seed(7);
  // Both ids are copied into strings, since each temporary side is gone at the end of its
  // statement.
  const std::string a = Side()->Id();
  const std::string b = Side()->Id();
  RandomUtil::Seed(7);
  EXPECT_EQ(Side()->Id(), a) << "the shared source decides the id";
  EXPECT_NE(a, b);
  ASSERT_EQ(a.size(), 36u);
  // The layout of a random (version 4) UUID: 36 characters, the version digit at index 14, the
  // variant digit at index 19 and hyphens at 8, 13, 18 and 23.
  EXPECT_EQ(a[14], '4');
  EXPECT_NE(std::string("89ab").find(a[19]), std::string::npos);
  for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(a[i], '-');
}

TEST_F(TwoPlayerMatchTest, TheTwoPlayerRecordAnswersItsModeWhateverItStores) {
  auto record = std::make_shared<TwoPlayerGameRecord>();
  // The stored mode is deliberately a different one, so the answer can only come from the record's
  // own type.
  record->SetGameMode(GameMode::FreePlay);
  // Read through a base pointer, as code that handles records of any kind would do; both the
  // getter and the text form must reach the override.
  std::shared_ptr<const GameResultRecord> asBase = record;
  EXPECT_EQ(asBase->GetGameMode(), GameMode::TwoJiver);
  EXPECT_NE(asBase->ToString().find("game mode TwoJiver"), std::string::npos) << asBase->ToString();
  // The plain record is the contrast: it answers with the mode it was given.
  GameResultRecord plain;
  plain.SetGameMode(GameMode::FreePlay);
  EXPECT_EQ(plain.GetGameMode(), GameMode::FreePlay);
}

}  // namespace
