#include "catalogue/Song.h"

int32_t Song::GetCoinBonus(Difficulty difficulty) const {
  switch (difficulty) {
    case Difficulty::easy:
      return numCoinBonusEasy;
    case Difficulty::hard:
      return numCoinBonusHard;
    case Difficulty::hell:
      return numCoinBonusHell;
    default:
      return numCoinBonusNormal;
  }
}
