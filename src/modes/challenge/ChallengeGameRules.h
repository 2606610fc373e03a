#pragma once
// ChallengeGameRules: the parts of the challenge game protocol that do not
// depend on the mode's controller: the coin bonus of an ending, the leave
// to mode select, and whether a challenge game has ended in this run (read
// by the run report's closing challenge line; reset with every world).
#include <string>

#include "achievements/ChallengeResult.h"

class ChallengeGameRules {
 public:
  ChallengeGameRules() = delete;

  // 0 unless WIN and the playing achievement matches the hand-over's
  // finished activity (a missing pair or activity does not match); else the
  // current song's bonus for the difficulty, or "NCOINBESC" when that is -1.
  static int CoinBonus(ChallengeResult result);

  // Music stopped, loading overlay up, banner shown: what precedes the
  // leave to mode select.
  static void PrepareLeave();
  // "ModeSelect2", or the running week event's scene when that is known to
  // this build (an unknown one is logged and mode select is used).
  static std::string ModeSelectTarget();

  static void NoteEnded();
  static bool HasEnded();
};
