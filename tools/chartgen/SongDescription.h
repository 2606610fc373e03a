#pragma once
// SongDescription: the short description a chart is made from, one JSON
// file per song beside the tool (songs/<file id>.json):
//
//   { "song": "song1", "bpm": 120, "length": 12, "speed": 1,
//     "sections": [
//       {"side": "opponent", "notes": [[0, 0], [1, 1], [2, 2], [3, 3]]},
//       {"side": "player", "bpm": 150, "beats": 4, "notes": [[0, 0], [1, 2, 1.0], [3, 3, 0, "alt"]]} ] }
//
// "bpm" is the base tempo, "length" the song audio's length in seconds,
// "speed" the chart speed of the section format (1: the base scroll speed).
// A section lasts "beats" beats (default 4) of its tempo; "bpm" on a section
// changes the tempo from its start. A note is [beat, id], [beat, id, hold
// seconds] or [beat, id, hold seconds, tag], the beat counted from the
// section's start in the section's tempo.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chartgen {

struct PatternNote {
  double beat = 0;
  int id = 0;
  double hold = 0;  // seconds; 0 for a tap
  std::optional<std::string> tag;
};

struct SectionDescription {
  bool player = false;
  int bpm = 0;  // 0: the tempo goes on unchanged
  double beats = 4;
  std::vector<PatternNote> notes;
};

struct SongDescription {
  std::string song;
  int bpm = 0;
  double length = 0;  // seconds of the song's audio
  double speed = 1;
  std::vector<SectionDescription> sections;
};

std::optional<SongDescription> ParseSongDescription(std::string_view text, std::string* error);
std::optional<SongDescription> ReadSongDescription(const std::filesystem::path& file, std::string* error);

}  // namespace chartgen
