#pragma once
// TwoPlayerMatch: the state of one two-player battle. The battle controller
// makes it once the chart is loaded (the first player owns the chart's
// player sections, the second the opponent's), records every hit and miss
// on the side that made it, decides the result when the song ends and
// hands it to its result scene through DataTransaction::twoJiverGamePlay.
//
// The winner is decided by score alone: equal scores (0 to 0 included) are
// a Draw. HealthRatio is the first side's share of a 100-point health pool
// that every hit unit moves from the other side (BATTLE_START_HEALTH each
// at the start), plus each side's rating points weighted by its
// pointWeight; 0.5 while either side has no note units; rounded to two
// decimals, halves to even.
#include <memory>

#include "modes/two-player/ITwoPlayerMatch.h"

class TwoPlayerMatch : public ITwoPlayerMatch {
 public:
  // Both players are required; an empty one is a programming error.
  TwoPlayerMatch(std::shared_ptr<IBattlePlayer> first, std::shared_ptr<IBattlePlayer> second);

  const std::shared_ptr<IBattlePlayer>& FirstPlayer() const override { return firstPlayer_; }
  const std::shared_ptr<IBattlePlayer>& SecondPlayer() const override { return secondPlayer_; }
  float HealthRatio() const override;
  BattleResult CalculateResult() override;
  BattleResult Result() const override { return result_; }
  void FirstPlayerHit(int amount, HitRating rating) override { firstPlayer_->Hit(amount, rating); }
  void FirstPlayerMiss() override { firstPlayer_->Miss(); }
  void SecondPlayerHit(int amount, HitRating rating) override { secondPlayer_->Hit(amount, rating); }
  void SecondPlayerMiss() override { secondPlayer_->Miss(); }

 private:
  std::shared_ptr<IBattlePlayer> firstPlayer_;
  std::shared_ptr<IBattlePlayer> secondPlayer_;
  BattleResult result_ = BattleResult::Draw;
};
