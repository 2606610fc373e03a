#pragma once
// Charts made by the chart tool for the chart tests: the song descriptions
// laid out (chartgen::Chart), their texts in every form, and the note
// fields a reader sets, for comparing loaded charts.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chart/LevelData.h"
#include "chartgen/ChartSet.h"
#include "engine/core/GameObject.h"

namespace chartgen_test {

inline std::filesystem::path SongsFolder() { return CHARTGEN_SONGS_DIR; }
inline std::filesystem::path ContentFolder() { return ENGINE_CONTENT_DIR; }

inline constexpr chartgen::ChartForm kAllForms[] = {chartgen::ChartForm::CompactAbbreviated,
                                                     chartgen::ChartForm::CompactFull,
                                                     chartgen::ChartForm::CompactMixed, chartgen::ChartForm::Section};

inline const char* FormName(chartgen::ChartForm form) {
  switch (form) {
    case chartgen::ChartForm::CompactAbbreviated: return "compact-short";
    case chartgen::ChartForm::CompactFull: return "compact-full";
    case chartgen::ChartForm::CompactMixed: return "compact-mixed";
    case chartgen::ChartForm::Section: return "section";
  }
  return "?";
}

// The description songs/<fileId>.json laid out; a failure is a test failure
// and gives an empty chart.
inline chartgen::Chart SongChart(const std::string& fileId) {
  std::string error;
  auto song = chartgen::ReadSongDescription(chartgen::DescriptionFile(SongsFolder(), fileId), &error);
  auto chart = song ? chartgen::BuildChart(*song, &error) : std::nullopt;
  if (!chart) {
    ADD_FAILURE() << fileId << ": " << error;
    return {};
  }
  return *chart;
}

// What a reader sets on a note.
struct NoteFields {
  int32_t id = 0;
  bool player = false;
  bool gf = false;
  std::optional<std::string> tag;
  float length = 0;
  float start = 0;
  int32_t bpm = -1;
  int32_t midi = 0;

  bool operator==(const NoteFields&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const NoteFields& n) {
  return out << "{id " << n.id << (n.player ? " player" : " opponent") << (n.gf ? " gf" : "") << " tag "
             << (n.tag ? "\"" + *n.tag + "\"" : "none") << " at " << n.start << " for " << n.length << " bpm " << n.bpm
             << " midi " << n.midi << "}";
}

inline NoteFields FieldsOf(const BoxBaseData& note) {
  return {note.note_id, note.mustHitSection, note.gfSection, note.note_tag, note.length, note.start_time, note.bpm,
          note.midi};
}

inline std::vector<NoteFields> FieldsOf(const LevelData::NoteList& notes) {
  std::vector<NoteFields> fields;
  for (const auto& note : notes) fields.push_back(note ? FieldsOf(*note) : NoteFields{});
  return fields;
}

// A chart component on a new object of the current world.
inline LevelData* NewLevelData(const std::string& name = "chart") {
  return engine::GameObject::New(name)->AddComponent<LevelData>();
}

}  // namespace chartgen_test
