/*
 * Turns the two players' running totals into the shared health ratio and the final result. Both
 * are computed from the players at each call; only the result is stored, so Result() answers Draw
 * until CalculateResult has run.
 */
#include "modes/two-player/TwoPlayerMatch.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "app/GameConstants.h"

TwoPlayerMatch::TwoPlayerMatch(std::shared_ptr<IBattlePlayer> first, std::shared_ptr<IBattlePlayer> second)
    : firstPlayer_(std::move(first)), secondPlayer_(std::move(second)) {
  assert(firstPlayer_ && secondPlayer_);
}

float TwoPlayerMatch::HealthRatio() const {
  const IBattlePlayer& first = *firstPlayer_;
  const IBattlePlayer& second = *secondPlayer_;
  if (first.TotalNotes() == 0 || second.TotalNotes() == 0) return 0.5f;
  const double start = GameConstants::BATTLE_START_HEALTH;
  const double moved1 = static_cast<double>(first.HitCount()) * first.NoteScore();
  const double moved2 = static_cast<double>(second.HitCount()) * second.NoteScore();
  // What one side gains the other loses, so h1 + h2 stays at twice the start value and only the
  // rating points enlarge the whole.
  const double h1 = start + moved1 - moved2;
  const double h2 = start + moved2 - moved1;
  const double b1 = static_cast<double>(first.RatingPoints()) * first.PointWeight();
  const double b2 = static_cast<double>(second.RatingPoints()) * second.PointWeight();
  const double whole = h1 + h2 + b1 + b2;
  // Written as a negation so that a NaN also ends here, before the division.
  if (!(whole > 0)) return 0.5f;
  // One side's health can fall below zero. With 50 each at the start and 70 moved to the first
  // side, 120 / 100 is clamped to 1.
  const double share = std::clamp((h1 + b1) / whole, 0.0, 1.0);
  return static_cast<float>(std::nearbyint(share * 100) / 100);
}

BattleResult TwoPlayerMatch::CalculateResult() {
  const int first = firstPlayer_->Score();
  const int second = secondPlayer_->Score();
  result_ = first == second ? BattleResult::Draw
            : first < second ? BattleResult::SecondPlayerWin
                             : BattleResult::FirstPlayerWin;
  return result_;
}
