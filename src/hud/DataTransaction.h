#pragma once
// DataTransaction: the hand-over of a finished game to the result scenes,
// kept for the process (Singleton, so it survives the scene change; each
// engine world has its own, so every test world starts with a fresh one).
//
// Nothing clears it: each game overwrites only the fields its controller
// writes and leaves the rest as an earlier game set them. The base game
// controller's EndGame writes the counts, accuracy, top percent, record and
// result, then the coin bonus (SetCoinBonus; with the coin system off the
// bonus keeps its earlier value); a challenge controller writes only the
// result, the coin bonus and its activity fields; the two-player battle only
// its match; the food mode only the foods eaten. Until a game has ended the
// result is LOSE, so IsWin is false.
//
// The record, event, activity and match are shared with whoever made them
// and stay alive here after the game scene is gone.
#include <memory>

#include "achievements/ChallengeBrokenEvent.h"
#include "achievements/ChallengeResult.h"
#include "achievements/GameResultRecord.h"
#include "achievements/SongFinishedActivity.h"
#include "app/Singleton.h"
#include "modes/two-player/TwoPlayerMatch.h"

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
  ChallengeResult gameResult = ChallengeResult::LOSE;
  // The last finished game's record, the controller's own object (never a
  // copy); a fresh empty record until a game ends.
  std::shared_ptr<const GameResultRecord> matchRecorder = std::make_shared<const GameResultRecord>();
  int coinBonus = 0;
  std::shared_ptr<ChallengeBrokenEvent> onBrokeChallengeContext;
  std::shared_ptr<SongFinishedActivity> onFinishedSongActivity;
  std::shared_ptr<TwoPlayerMatch> twoJiverGamePlay;
  int totalDisk = 0;

  bool IsWin() const { return gameResult == ChallengeResult::WIN; }
};
