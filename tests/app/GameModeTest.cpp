// GameMode's names are data (stored keys, scene names): each must be spelt
// exactly, at its number.
#include <gtest/gtest.h>

#include "app/GameMode.h"

TEST(GameMode, ToStringGivesTheEnumeratorNameOfEachNumber) {
  const char* const expected[] = {"FreePlay",
                                  "StoryMode",
                                  "EventMode",
                                  "Challenge",
                                  "SkipstoneFreePlay",
                                  "FreePlayShottingGame",
                                  "CharacterTest",
                                  "FreePlayNoteUp",
                                  "StoryModeNoteUp",
                                  "TwoJiver",
                                  "Food",
                                  "CharacterTestV2",
                                  "FreePlayLandscape",
                                  "FreePlayNoteUpLandscape"};
  for (int value = 0; value < 14; ++value) EXPECT_EQ(ToString(static_cast<GameMode>(value)), expected[value]) << value;
  EXPECT_EQ(ToString(GameMode::Food), "Food");
  EXPECT_EQ(ToString(GameMode::FreePlayNoteUpLandscape), "FreePlayNoteUpLandscape");
  // A number outside the enumeration keeps a distinct text.
  EXPECT_EQ(ToString(static_cast<GameMode>(14)), "14");
  EXPECT_EQ(ToString(static_cast<GameMode>(-1)), "-1");
}
