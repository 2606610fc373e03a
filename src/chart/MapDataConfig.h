#pragma once
// MapDataConfig: a stage's per-difficulty settings, six values for each of
// the four difficulties (24 floats in this field order), authored with the
// stage. -1 marks a value as not set wherever a reader has another source;
// the game controller copies the ratio, the two gaps and the maximum health
// as they are, -1 included.
//
// The defaults are those of a newly created record. The easy damage ratio
// is 0, not 1: on a stage that keeps the defaults the opponent never hurts
// the player on easy.
#include "app/Difficulty.h"

class MapDataConfig {
 public:
  float bfDamageReceivedRatioEasy = 0;
  float bfDamageReceivedRatioNormal = 1;
  float bfDamageReceivedRatioHard = 1;
  float bfDamageReceivedRatioHell = 1;
  float minTimeBetweenTwoNoteEasy = 0.2f;
  float minTimeBetweenTwoNoteNormal = -1;
  float minTimeBetweenTwoNoteHard = -1;
  float minTimeBetweenTwoNoteHell = -1;
  float minTimeBetweenTwoSpecialNoteEasy = -1;
  float minTimeBetweenTwoSpecialNoteNormal = -1;
  float minTimeBetweenTwoSpecialNoteHard = -1;
  float minTimeBetweenTwoSpecialNoteHell = -1;
  float maxHealthEasy = -1;
  float maxHealthNormal = -1;
  float maxHealthHard = -1;
  float maxHealthHell = -1;
  float damageReceivedWhenMissNoteEasy = -1;
  float damageReceivedWhenMissNoteNormal = -1;
  float damageReceivedWhenMissNoteHard = -1;
  float damageReceivedWhenMissNoteHell = -1;
  float damageReceivedWhenPressWrongNoteEasy = -1;
  float damageReceivedWhenPressWrongNoteNormal = -1;
  float damageReceivedWhenPressWrongNoteHard = -1;
  float damageReceivedWhenPressWrongNoteHell = -1;

  // The value of one setting for a difficulty, as stored. A difficulty
  // outside easy … hell reads the nearest one, as GetCurrentConfig does.
  float BfDamageReceivedRatio(Difficulty difficulty) const;
  float MinTimeBetweenTwoNote(Difficulty difficulty) const;
  float MinTimeBetweenTwoSpecialNote(Difficulty difficulty) const;
  float MaxHealth(Difficulty difficulty) const;
  float DamageReceivedWhenMissNote(Difficulty difficulty) const;
  float DamageReceivedWhenPressWrongNote(Difficulty difficulty) const;
};
