#pragma once
// ExpectedChart: what a chart made by the chart tool loads to by the format
// tables, and how one changed value changes that: the oracle of the chart
// fuzz test. A value is set at a path of object keys (compact keys in
// either form) and array indexes; the verdict says whether the tables make
// the changed text a chart (and which), an invalid text, or leave it to the
// invariants alone (a nested value the tables do not spell out, such as a
// null in place of a note).
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChartGenSupport.h"
#include "app/GameConstants.h"
#include "chartgen/CompactWriter.h"
#include "chartgen/NumberText.h"

namespace chartgen_test {

using OrderedJson = nlohmann::ordered_json;
using JsonPath = std::vector<std::string>;

enum class Verdict { Chart, Invalid, Unknown };

struct ExpectedPart {  // a compact segment or a section
  bool player = false, gf = false, changeBpm = false;  // section flags
  int32_t bpm = 0;
  std::vector<std::vector<NoteFields>> groups;  // compact: the segment's groups; section: one group, the rows
};

struct ExpectedChart {
  bool section = false;
  int32_t minLength = 0, numNote = 0, bpm = 0;
  float offsetSpeed = 0;
  std::vector<ExpectedPart> parts;

  // The notes as loaded: the section's flags and pending tempo applied,
  // sorted by start time with file order kept for equal times.
  std::vector<NoteFields> Notes() const {
    std::vector<NoteFields> notes;
    int32_t pending = -1;
    for (const ExpectedPart& part : parts) {
      if (section && part.changeBpm) pending = part.bpm;
      for (const auto& group : part.groups)
        for (NoteFields note : group) {
          if (section) {
            note.player = part.player;
            note.gf = part.gf && note.id < 4;
            note.midi = note.id;
            note.bpm = pending;
            pending = -1;
          }
          notes.push_back(note);
        }
    }
    std::stable_sort(notes.begin(), notes.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    return notes;
  }
  int32_t NumNote() const { return section ? static_cast<int32_t>(Notes().size()) : numNote; }
};

namespace expected_detail {

inline float Seconds(int64_t ms) { return static_cast<float>(std::stod(chartgen::SecondsText(ms))); }
inline bool Absent(const OrderedJson* v) { return !v || v->is_null(); }
inline bool IsIndex(const std::string& token) { return !token.empty() && std::isdigit(static_cast<unsigned char>(token[0])); }

inline Verdict Int(const OrderedJson* v, int32_t& out, int32_t absent) {
  if (Absent(v)) return out = absent, Verdict::Chart;
  if (!v->is_number()) return Verdict::Invalid;
  const double value = std::trunc(v->get<double>());
  if (!(value >= INT32_MIN && value <= INT32_MAX)) return Verdict::Invalid;
  out = static_cast<int32_t>(value);
  return Verdict::Chart;
}

inline Verdict Float(const OrderedJson* v, float& out) {
  if (Absent(v)) return out = 0, Verdict::Chart;
  if (!v->is_number()) return Verdict::Invalid;
  const double value = v->get<double>();
  if (!(std::fabs(value) <= FLT_MAX)) return Verdict::Invalid;
  out = static_cast<float>(value);
  return Verdict::Chart;
}

inline Verdict Bool(const OrderedJson* v, bool& out) {
  if (Absent(v)) return out = false, Verdict::Chart;
  if (!v->is_boolean()) return Verdict::Invalid;
  out = v->get<bool>();
  return Verdict::Chart;
}

inline Verdict Tag(const OrderedJson* v, std::optional<std::string>& out) {
  if (Absent(v)) return out = "", Verdict::Chart;
  if (v->is_array() || v->is_object()) return Verdict::Invalid;
  std::string text = v->dump();
  std::erase(text, '"');
  out = text;
  return Verdict::Chart;
}

// A list that is read ("track_1", "notes", "sectionNotes", a group): absent
// or empty gives no entries; a list with entries is not spelled out here.
inline Verdict List(const OrderedJson* v, bool& emptied) {
  emptied = Absent(v) || (v->is_array() && v->empty());
  if (emptied) return Verdict::Chart;
  return v->is_array() ? Verdict::Unknown : Verdict::Invalid;
}

// An element that must be an object (a segment, a note, a section): an
// empty object gives its defaults; a null element is not spelled out.
inline Verdict Element(const OrderedJson* v, bool object, bool& emptied) {
  emptied = false;
  if (!v || v->is_null()) return Verdict::Unknown;
  if (object ? !v->is_object() : !v->is_array()) return Verdict::Invalid;
  emptied = v->empty();
  return emptied ? Verdict::Chart : Verdict::Unknown;
}

inline Verdict ApplyCompact(ExpectedChart& e, const JsonPath& p, const OrderedJson* v) {
  auto key = [&](size_t i) { return chartgen::FullKeyName(p[i]); };
  bool emptied = false;
  if (p.size() == 1) {
    const std::string k = key(0);
    if (k == "min_length") return Int(v, e.minLength, 0);
    if (k == "num_note") return Int(v, e.numNote, 0);
    if (k == "bpm") {
      Verdict verdict = Int(v, e.bpm, 0);
      if (e.bpm <= 0) e.bpm = 100;
      return verdict;
    }
    if (k == "speed_offset") return Float(v, e.offsetSpeed);
    if (k == "max_length" || k == "singer") return Verdict::Chart;
    if (k == "track_1") {
      Verdict verdict = List(v, emptied);
      if (emptied) e.parts.clear();
      return verdict;
    }
    return Verdict::Unknown;
  }
  if (key(0) != "track_1" || !IsIndex(p[1])) return Verdict::Unknown;
  ExpectedPart& segment = e.parts.at(std::stoul(p[1]));
  if (p.size() == 2) {
    Verdict verdict = Element(v, true, emptied);
    if (emptied) segment.groups.clear();
    return verdict;
  }
  const std::string k = key(2);
  if (p.size() == 3) {
    if (k == "notes") {
      Verdict verdict = List(v, emptied);
      if (emptied) segment.groups.clear();
      return verdict;
    }
    if (k == "segment_name" || k == "start_time" || k == "end_time" || k == "speed" || k == "offset_time")
      return Verdict::Chart;
    return Verdict::Unknown;
  }
  if (k != "notes") return Verdict::Unknown;
  auto& group = segment.groups.at(std::stoul(p[3]));
  if (p.size() == 4) {
    if (!v || v->is_null()) return Verdict::Unknown;
    Verdict verdict = List(v, emptied);
    if (emptied) group.clear();
    return verdict;
  }
  NoteFields& note = group.at(std::stoul(p[4]));
  if (p.size() == 5) {
    Verdict verdict = Element(v, true, emptied);
    if (emptied) note = NoteFields{0, false, false, "", 0, 0, -1, 0};
    return verdict;
  }
  if (p.size() != 6) return Verdict::Unknown;
  const std::string field = key(5);
  if (field == "note_id") return Int(v, note.id, 0);
  if (field == "mustHitSection") return Bool(v, note.player);
  if (field == "start_time") return Float(v, note.start);
  if (field == "length") return Float(v, note.length);
  if (field == "note_tag") return Tag(v, note.tag);
  if (field == "bpm") return Int(v, note.bpm, -1);
  if (field == "midi") return Int(v, note.midi, 0);
  return Verdict::Unknown;
}

inline Verdict ApplySection(ExpectedChart& e, const JsonPath& p, const OrderedJson* v) {
  bool emptied = false;
  if (p[0] != "song") return Verdict::Unknown;
  if (p.size() == 1) {
    if (Absent(v) || !v->is_object()) return Verdict::Invalid;
    if (!v->empty()) return Verdict::Unknown;
    e.parts.clear();
    e.bpm = 100;
    e.offsetSpeed = 0;
    return Verdict::Chart;
  }
  const std::string& k = p[1];
  if (p.size() == 2) {
    if (k == "bpm") {
      float tempo = 0;
      if (Float(v, tempo) == Verdict::Invalid || Int(v, e.bpm, 0) == Verdict::Invalid) return Verdict::Invalid;
      if (e.bpm <= 0) e.bpm = 100;
      return Verdict::Chart;
    }
    if (k == "speed") {
      float speed = 0;
      if (Float(v, speed) == Verdict::Invalid) return Verdict::Invalid;
      if (!(speed > 0)) speed = 1;
      e.offsetSpeed = (speed - 1.0f) * GameConstants::DBSPEED;
      return std::isfinite(e.offsetSpeed) ? Verdict::Chart : Verdict::Invalid;
    }
    if (k == "notes") {
      Verdict verdict = List(v, emptied);
      if (emptied) e.parts.clear();
      return verdict;
    }
    return Verdict::Chart;  // the carried texts take any value
  }
  if (k != "notes") return Verdict::Unknown;
  ExpectedPart& part = e.parts.at(std::stoul(p[2]));
  if (p.size() == 3) {
    Verdict verdict = Element(v, true, emptied);
    if (emptied) part = ExpectedPart{};
    return verdict;
  }
  const std::string& field = p[3];
  if (p.size() == 4) {
    if (field == "mustHitSection") return Bool(v, part.player);
    if (field == "gfSection") return Bool(v, part.gf);
    if (field == "changeBPM") return Bool(v, part.changeBpm);
    if (field == "bpm") return Int(v, part.bpm, 0);
    if (field == "sectionNotes") {
      Verdict verdict = List(v, emptied);
      if (emptied) part.groups.clear();
      return verdict;
    }
    return Verdict::Chart;  // sectionBeats and the other carried keys
  }
  if (field != "sectionNotes" || part.groups.empty()) return Verdict::Unknown;
  NoteFields& row = part.groups[0].at(std::stoul(p[4]));
  if (p.size() == 5) {
    if (!v || v->is_null()) return Verdict::Unknown;
    if (!v->is_array()) return Verdict::Invalid;
    if (!v->empty()) return Verdict::Unknown;
    row = NoteFields{0, false, false, "", 0, 0, -1, 0};
    return Verdict::Chart;
  }
  if (p.size() != 6 || !v || v->is_null()) return Verdict::Unknown;
  float value = 0;
  switch (std::stoi(p[5])) {
    case 0:
      if (Float(v, value) == Verdict::Invalid) return Verdict::Invalid;
      row.start = value / 1000.0f;
      return Verdict::Chart;
    case 1: return Int(v, row.id, 0);
    case 2:
      if (Float(v, value) == Verdict::Invalid) return Verdict::Invalid;
      row.length = value / 1000.0f;
      return Verdict::Chart;
    case 3: return Tag(v, row.tag);
  }
  return Verdict::Unknown;
}

}  // namespace expected_detail

// The chart `chart` loads to when written in `form`.
inline ExpectedChart Expect(const chartgen::Chart& chart, chartgen::ChartForm form) {
  using expected_detail::Seconds;
  ExpectedChart e;
  e.section = form == chartgen::ChartForm::Section;
  e.bpm = chart.bpm;
  e.numNote = static_cast<int32_t>(chart.NoteCount());
  e.offsetSpeed = e.section ? (static_cast<float>(chart.speed) - 1.0f) * GameConstants::DBSPEED
                            : static_cast<float>(std::stod(chartgen::DecimalText(chartgen::SpeedOffset(chart.speed))));
  for (const chartgen::ChartSection& section : chart.sections) {
    ExpectedPart part;
    part.player = section.player;
    part.changeBpm = section.changeBpm;
    part.bpm = section.bpm;
    std::vector<NoteFields> group;
    for (size_t i = 0; i < section.notes.size(); ++i) {
      const chartgen::ChartNote& n = section.notes[i];
      NoteFields note{n.id, n.player, false, n.tag.value_or(""), 0, 0, n.bpm, n.midi};
      if (e.section) {
        note.start = static_cast<float>(n.timeMs) / 1000.0f;
        note.length = static_cast<float>(n.holdMs) / 1000.0f;
        group.push_back(note);
        continue;
      }
      note.start = Seconds(n.timeMs);
      note.length = Seconds(n.holdMs);
      // The compact writer makes one group per instant.
      if (!group.empty() && section.notes[i - 1].timeMs != n.timeMs) part.groups.push_back(std::move(group)), group = {};
      group.push_back(note);
    }
    if (e.section || !group.empty()) part.groups.push_back(std::move(group));
    if (e.section && section.notes.empty()) part.groups.clear();
    e.parts.push_back(std::move(part));
  }
  return e;
}

// Sets the value at `path` (nullptr: the key is deleted) and says what the
// tables make of the result.
inline Verdict Apply(ExpectedChart& expected, const JsonPath& path, const OrderedJson* value) {
  if (path.empty()) return Verdict::Unknown;
  return expected.section ? expected_detail::ApplySection(expected, path, value)
                          : expected_detail::ApplyCompact(expected, path, value);
}

}  // namespace chartgen_test
