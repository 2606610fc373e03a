#pragma once
// ITwoPlayerMatch: a two-player match as its result panel reads it.
// TwoPlayerMatch is the one implementation.
#include <memory>

#include "hud/HitRating.h"
#include "modes/two-player/BattleResult.h"
#include "modes/two-player/IBattlePlayer.h"

class ITwoPlayerMatch {
 public:
  virtual ~ITwoPlayerMatch() = default;

  virtual const std::shared_ptr<IBattlePlayer>& FirstPlayer() const = 0;
  virtual const std::shared_ptr<IBattlePlayer>& SecondPlayer() const = 0;
  // The first player's share of the two sides' health, 0 to 1.
  virtual float HealthRatio() const = 0;
  // Decides the result by score, stores it and returns it.
  virtual BattleResult CalculateResult() = 0;
  virtual BattleResult Result() const = 0;
  virtual void FirstPlayerHit(int amount, HitRating rating) = 0;
  virtual void FirstPlayerMiss() = 0;
  virtual void SecondPlayerHit(int amount, HitRating rating) = 0;
  virtual void SecondPlayerMiss() = 0;
};
