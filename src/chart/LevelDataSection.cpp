// LevelData::LoadV2: the section chart format (SectionChartReader).
#include <string>

#include "chart/ChartReader.h"
#include "chart/LevelData.h"
#include "chart/SectionChartReader.h"
#include "util/DebugLog.h"

std::shared_ptr<LevelSong> LevelData::LoadV2(std::string_view text) {
  DebugLog::Log("Loading data v2...");
  ChartReader reader;
  SectionChartReader::Chart chart;
  try {
    SectionChartReader::Read(text, reader, chart);
  } catch (const std::exception& e) {
    reader.Fail(e.what());
  }
  if (!FinishRead(reader)) return nullptr;
  level = chart.model;
  minLength = 0;
  bpm = chart.bpm;
  offsetSpeed = chart.offsetSpeed;
  // Every note the chart holds counts, with any already taken.
  numNote = static_cast<int32_t>(boxesOriginal.size() + chart.notes.size());
  TakeNotes(chart.notes);
  return level;
}
