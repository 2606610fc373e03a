#pragma once
// SectionChartReader: the reading of a section-format chart, shared by the
// chart components that keep its notes in their own shape. One "song"
// object with the header values and "notes", a list of sections; each
// section holds flags for all its notes and its notes as rows [time ms, id,
// length ms, tag]. Every row in range becomes one note with its own
// section's side, negative ids included (each reader decides what they
// mean).
//
// Read follows ChartReader's rules and stops at the first error, which the
// reader keeps. The bounded values go through ChartRanges: the speed (a
// speed of 0 or less would stop the notes, one above 100 sends them out of
// sight; either is read as 1 with "Chart speed <value> replaced by 1"), the
// base tempo, a starting section's tempo, and each row's time and length (a
// row out of range is dropped and hands its pending tempo on; a chart whose
// rows were all dropped is refused). The speed offset is (speed - 1) x
// GameConstants::DBSPEED.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "chart/BoxBaseData.h"
#include "chart/ChartReader.h"
#include "chart/LevelSong.h"

class SectionChartReader {
 public:
  SectionChartReader() = delete;

  struct Chart {
    std::shared_ptr<LevelSong> model = std::make_shared<LevelSong>();
    int32_t bpm = 0;
    float offsetSpeed = 0;
    // In file order: sections, then their rows.
    std::vector<std::shared_ptr<BoxBaseData>> notes;
  };

  static void Read(std::string_view text, ChartReader& reader, Chart& chart);
};
