#pragma once
// CompactWriter: prints a chart in the game's compact format: a header, one
// segment per section, one group per instant (a chord is one group of two
// notes), one note object per note. Keys are written in full, abbreviated to
// their two characters, or mixed (every other key abbreviated, so both forms
// meet in the header, the segments and the notes); the three load to the
// same chart.
#include <string>

#include "Chart.h"

namespace chartgen {

enum class KeyStyle { Abbreviated, Full, Mixed };

std::string WriteCompact(const Chart& chart, KeyStyle style);

// The full name of a compact key written either way ("h1" -> "note_id";
// a full name or a key without abbreviation as it is).
std::string FullKeyName(const std::string& key);

// The compact "speed_offset" that scrolls like the section format's "speed":
// (speed - 1) times the base scroll speed of 6.25.
double SpeedOffset(double speed);

}  // namespace chartgen
