/*
 * Turns a mode into its name by using the enum's number as a table index, and falls back to
 * decimal digits outside the table.
 */
#include "app/GameMode.h"

#include <array>
#include <string_view>

namespace {

// Position is the number: entry 10 is "Food" because GameMode::Food is 10, so a new name belongs
// at the index of its enumerator.
constexpr std::array<std::string_view, 14> kNames = {
    "FreePlay",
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
    "FreePlayNoteUpLandscape",
};

}  // namespace

std::string ToString(GameMode mode) {
  const auto value = static_cast<int32_t>(mode);
  if (value >= 0 && value < static_cast<int32_t>(kNames.size())) return std::string(kNames[value]);
  return std::to_string(value);
}
