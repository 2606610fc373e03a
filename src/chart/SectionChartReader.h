#pragma once
// SectionChartReader: the reading of a section-format chart, shared by the
// chart components that keep its notes in their own shape. One "song"
// object with the header values and "notes", a list of sections; each
// section holds flags for all its notes and its notes as rows [time ms, id,
// length ms, tag]. Every row becomes one note with its own section's side,
// negative ids included (each reader decides what they mean).
//
// Read follows ChartReader's rules and stops at the first error, which the
// reader keeps. A speed of 0 or less is read as 1 with the warning "Chart
// speed <value> replaced by 1" (it would stop the notes); the speed offset
// is (speed - 1) x GameConstants::DBSPEED. The tempo is the chart's,
// truncated and not repaired (LevelData::CheckedBaseTempo does that).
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
