#pragma once
// IChallenge: a challenge as the activity side sees it. `IsBroke` tells
// whether a running record already breaks the challenge; `Match` whether an
// activity completes it. The challenge mode gives it its rules.
#include "achievements/GameResultRecord.h"
#include "achievements/IGameActivity.h"

class IChallenge {
 public:
  virtual ~IChallenge() = default;
  virtual bool IsBroke(const GameResultRecord& record) = 0;
  virtual bool Match(const IGameActivity& activity) = 0;
};
