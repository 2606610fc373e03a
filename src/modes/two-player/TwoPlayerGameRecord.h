#pragma once
// TwoPlayerGameRecord: the result record of a two-player game. It answers
// TwoJiver for its game mode whatever mode it stores (a boot straight into
// the battle scene plays it as free play), so the record's text form and
// every achievement or challenge reader see the two-player mode.
#include "achievements/GameResultRecord.h"

class TwoPlayerGameRecord : public GameResultRecord {
 public:
  GameMode GetGameMode() const override { return GameMode::TwoJiver; }
  bool IsTwoPlayerRecord() const override { return true; }
};
