/*
 * Picks the value for a difficulty out of four sibling fields. Each getter only names its four
 * fields and leaves the choice to ByDifficulty, so the rule for odd difficulties sits in one
 * place. A stored -1 is passed on as it is, for the caller to interpret.
 */
#include "chart/MapDataConfig.h"

namespace {
// The four fields of one setting are declared in Difficulty order.
float ByDifficulty(Difficulty difficulty, float easy, float normal, float hard, float hell) {
  switch (difficulty) {
    case Difficulty::easy:
      return easy;
    case Difficulty::normal:
      return normal;
    case Difficulty::hard:
      return hard;
    case Difficulty::hell:
      return hell;
  }
  // Reached only by a value that is none of the four, such as a cast integer: -1 gives easy, 7
  // gives hell.
  return static_cast<int32_t>(difficulty) < 0 ? easy : hell;
}
}  // namespace

float MapDataConfig::BfDamageReceivedRatio(Difficulty d) const {
  // All four arguments are floats, so a swapped pair would still compile and give another
  // difficulty's value.
  return ByDifficulty(d, bfDamageReceivedRatioEasy, bfDamageReceivedRatioNormal, bfDamageReceivedRatioHard,
                      bfDamageReceivedRatioHell);
}

float MapDataConfig::MinTimeBetweenTwoNote(Difficulty d) const {
  return ByDifficulty(d, minTimeBetweenTwoNoteEasy, minTimeBetweenTwoNoteNormal, minTimeBetweenTwoNoteHard,
                      minTimeBetweenTwoNoteHell);
}

float MapDataConfig::MinTimeBetweenTwoSpecialNote(Difficulty d) const {
  return ByDifficulty(d, minTimeBetweenTwoSpecialNoteEasy, minTimeBetweenTwoSpecialNoteNormal,
                      minTimeBetweenTwoSpecialNoteHard, minTimeBetweenTwoSpecialNoteHell);
}

float MapDataConfig::MaxHealth(Difficulty d) const {
  return ByDifficulty(d, maxHealthEasy, maxHealthNormal, maxHealthHard, maxHealthHell);
}

float MapDataConfig::DamageReceivedWhenMissNote(Difficulty d) const {
  return ByDifficulty(d, damageReceivedWhenMissNoteEasy, damageReceivedWhenMissNoteNormal,
                      damageReceivedWhenMissNoteHard, damageReceivedWhenMissNoteHell);
}

float MapDataConfig::DamageReceivedWhenPressWrongNote(Difficulty d) const {
  return ByDifficulty(d, damageReceivedWhenPressWrongNoteEasy, damageReceivedWhenPressWrongNoteNormal,
                      damageReceivedWhenPressWrongNoteHard, damageReceivedWhenPressWrongNoteHell);
}
