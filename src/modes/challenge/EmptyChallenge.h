#pragma once
// EmptyChallenge: a challenge that play never gets over (no mark, no
// event); only the unlock-all flag does, so what follows it stays closed.
#include "modes/challenge/BaseChallenge.h"

class EmptyChallenge : public BaseChallenge {
 public:
  bool Match(const IGameActivity&) override { return false; }
};
