#pragma once
// DataTransaction: the hand-over of a finished game to the result scenes,
// kept for the process (Singleton, so it survives the scene change). The
// game controller fills it when a game ends (EndGame, SetCoinBonus); the
// result scene reads it. A field a game does not write keeps the value of
// the game before (the coin bonus with the coin system off).
#include "achievements/ChallengeResult.h"
#include "achievements/GameResultRecord.h"
#include "app/Singleton.h"

class DataTransaction : public Singleton<DataTransaction> {
  ENGINE_COMPONENT(DataTransaction)

 public:
  float gameAccuracy = 0;
  int topPercent = 0;
  int perfectCount = 0;
  int goodCount = 0;
  int coolCount = 0;
  int badCount = 0;
  int missCount = 0;
  ChallengeResult gameResult = ChallengeResult::WIN;
  GameResultRecord matchRecorder;
  int coinBonus = 0;
};
