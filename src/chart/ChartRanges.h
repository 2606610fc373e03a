#pragma once
// ChartRanges: the ranges that a chart's values are held to where they are
// read, so that no file, however odd, overflows an integer, stalls a clock
// or sends a note out of reach. Every reader (the compact and section
// formats, and the readers of modes that keep their own notes) reads these
// values through here, as any JSON number, and repairs or drops with one
// warning a field (ChartReader::Repair, ChartReader::Drop):
//
//   value                        range                         outside
//   "num_note"                   0 to 1,000,000                the notes the chart holds
//   "speed" (section charts)     above 0, at most 100          1
//   "speed_offset"               -100 to 100                   0
//   base tempo ("bpm")           1 to 1,000                    kBaseTempo
//   a tempo change               at most 1,000                 the chart's base tempo
//   note "midi"                  0 to 127                      clamped into the range
//   note start and length        0 to 3,600 s, and the note's  the note is dropped; a chart
//                                end at most 3,600 s           that keeps none is refused
//
// Whole numbers are truncated toward zero before their range is tested (a
// tempo of 0.5 is 0, and is replaced). A tempo change below 1 is no change,
// as written; one that does not fit an integer is an error, as any integer.
// An absent value reads as it always has: 0 (a speed of 0, a tempo of 0
// and so their repairs), and a tempo change of none.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "chart/ChartReader.h"

class ChartRanges {
 public:
  ChartRanges() = delete;

  using Json = nlohmann::json;

  static constexpr int32_t kMaxNoteCount = 1'000'000;
  static constexpr double kMaxSpeed = 100;
  static constexpr double kMaxSpeedOffset = 100;
  // The tempo of a chart that has none, and of one out of range. The beat
  // clock divides by the tempo, so it is never 0.
  static constexpr int32_t kBaseTempo = 100;
  static constexpr int32_t kMaxTempo = 1000;
  static constexpr int32_t kMaxMidi = 127;
  static constexpr double kMaxNoteSeconds = 3600;

  // "num_note" as written (absent: 0), or the `present` notes when outside.
  static int32_t NoteCount(const Json* value, size_t present, ChartReader& reader);
  // A section chart's "speed"; absent reads as 0.
  static float Speed(const Json* value, ChartReader& reader);
  static float SpeedOffset(const Json* value, ChartReader& reader);
  static int32_t BaseTempo(const Json* value, ChartReader& reader);
  // A note's or a section's tempo change under `field`; `absent` when
  // there is none; above kMaxTempo it becomes `baseTempo`.
  static int32_t TempoChange(const Json* value, std::string_view field, int32_t absent, int32_t baseTempo,
                             ChartReader& reader);
  static int32_t Midi(const Json* value, ChartReader& reader);

  // A note's start time and length in seconds, read from `start` and
  // `length` (absent: 0) in units of 1 / `perSecond` (the section format
  // gives milliseconds: 1000), each divided in single precision. None when
  // the note is dropped (or on an error). The warning names the field and
  // the value as written; a note that ends too late, "end" in seconds.
  struct Times {
    float start = 0;
    float length = 0;
  };
  static std::optional<Times> NoteTimes(const Json* start, const Json* length, ChartReader& reader,
                                        std::string_view startField, std::string_view lengthField,
                                        double perSecond = 1);
  // The end of a reader's notes: a chart whose notes were all dropped (it
  // had some, it keeps none) is refused.
  static void RefuseIfAllDropped(size_t kept, ChartReader& reader);
};
