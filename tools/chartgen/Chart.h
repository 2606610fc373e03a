#pragma once
// Chart: a song description laid out in time, the one model both chart
// writers print. Times are whole milliseconds, so both formats write the
// same instants (the section format stores milliseconds, the compact format
// seconds with at most three decimals).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SongDescription.h"

namespace chartgen {

struct ChartNote {
  int64_t timeMs = 0;
  int id = 0;
  bool player = false;
  int64_t holdMs = 0;
  std::optional<std::string> tag;
  int bpm = -1;  // the tempo this note starts, carried by a tempo section's first note; -1: none
  int midi = 0;  // the pitch a character sings it with (compact format only)
};

struct ChartSection {
  bool player = false;
  bool changeBpm = false;
  int bpm = 0;  // the section's tempo
  double beats = 4;
  int64_t startMs = 0;
  int64_t endMs = 0;
  std::vector<ChartNote> notes;  // by time; notes of one time in description order
};

struct TempoChange {
  int64_t timeMs = 0;
  int bpm = 0;
};

struct Chart {
  std::string song;
  int bpm = 0;
  double speed = 1;
  int64_t lengthMs = 0;
  std::vector<ChartSection> sections;

  size_t NoteCount() const;
  int64_t LastEndMs() const;  // the latest note end; 0 without notes
  std::vector<TempoChange> TempoChanges() const;
};

// Every note must end kTailMs before the end of the song's audio, so that a
// whole song can be played and counted.
constexpr int64_t kTailMs = 2000;
// The pitch of lane 0; lanes 1 to 3 sing the next keys up.
constexpr int kMidiBase = 60;

// Lays the description out. A description that does not give a playable
// chart is refused with the reason: a base tempo or section tempo below 1,
// a section of no beats, a note outside its section, a negative hold, a
// tempo section whose first note is not on its first beat (the section
// format hands the tempo to that note), a tag that is not a plain word, or a
// note that ends later than kTailMs before the end of the song.
std::optional<Chart> BuildChart(const SongDescription& song, std::string* error);

}  // namespace chartgen
