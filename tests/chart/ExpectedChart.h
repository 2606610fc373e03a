#pragma once
// ExpectedChart: what a chart made by the chart tool loads to by the format
// tables, and how one changed value changes that: the oracle of the chart
// fuzz test. A value is set at a path of object keys (compact keys in
// either form) and array indexes; the verdict says whether the tables make
// the changed text a chart (and which), an invalid text, or leave it to the
// invariants alone (a nested value the tables do not spell out, such as a
// null in place of a note). The bounded values follow the ranges the
// readers hold them to, restated here: a repaired value, a dropped note, and
// a chart refused once its notes are all dropped.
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

// A tempo change above the highest tempo: it becomes the chart's base tempo.
inline constexpr int32_t kBaseTempoMark = INT32_MIN;

struct ExpectedChart {
  bool section = false;
  int32_t minLength = 0, numNote = 0, bpm = 0;
  float offsetSpeed = 0;
  std::vector<ExpectedPart> parts;
  // The compact note count was out of range: it is the notes held.
  bool numNoteCounted = false;
  // A note was dropped for a time out of range.
  bool dropped = false;

  // The notes as loaded: the section's flags and pending tempo applied,
  // sorted by start time with file order kept for equal times.
  std::vector<NoteFields> Notes() const {
    std::vector<NoteFields> notes;
    int32_t pending = -1;
    auto tempo = [&](int32_t written) { return written == kBaseTempoMark ? bpm : written; };
    for (const ExpectedPart& part : parts) {
      if (section && part.changeBpm) pending = tempo(part.bpm);
      for (const auto& group : part.groups)
        for (NoteFields note : group) {
          if (section) {
            note.player = part.player;
            note.gf = part.gf && note.id < 4;
            note.midi = note.id;
            note.bpm = pending;
            pending = -1;
          }
          note.bpm = tempo(note.bpm);
          notes.push_back(note);
        }
    }
    std::stable_sort(notes.begin(), notes.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    return notes;
  }
  int32_t NumNote() const {
    return section || numNoteCounted ? static_cast<int32_t>(Notes().size()) : numNote;
  }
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

// The bounded values, read as any number (absent: 0).
inline Verdict Number(const OrderedJson* v, double& out) {
  if (Absent(v)) return out = 0, Verdict::Chart;
  if (!v->is_number()) return Verdict::Invalid;
  out = v->get<double>();
  return Verdict::Chart;
}
inline bool Within(double value, double low, double high) { return value >= low && value <= high; }

inline Verdict BaseTempo(const OrderedJson* v, int32_t& out) {
  double tempo = 0;
  if (Number(v, tempo) == Verdict::Invalid) return Verdict::Invalid;
  tempo = std::trunc(tempo);
  out = Within(tempo, 1, 1000) ? static_cast<int32_t>(tempo) : 100;
  return Verdict::Chart;
}

inline Verdict TempoChange(const OrderedJson* v, int32_t& out, int32_t absent) {
  double tempo = 0;
  if (Number(v, tempo) == Verdict::Invalid) return Verdict::Invalid;
  if (!Absent(v) && std::trunc(tempo) > 1000) return out = kBaseTempoMark, Verdict::Chart;
  return Int(v, out, absent);
}

// A note's start or length (`which` 0 or 1) set to the value at `v`, in
// units of 1 / perSecond: false when the note is dropped.
inline Verdict NoteTime(const OrderedJson* v, NoteFields& note, int which, double perSecond, bool& dropped) {
  double written = 0;
  if (Number(v, written) == Verdict::Invalid) return Verdict::Invalid;
  const double seconds = written / perSecond;
  const double other = which == 0 ? note.length : note.start;
  dropped = !Within(seconds, 0, 3600) || !(seconds + other <= 3600);
  (which == 0 ? note.start : note.length) = static_cast<float>(written) / static_cast<float>(perSecond);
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
    if (k == "num_note") {
      double count = 0;
      if (Number(v, count) == Verdict::Invalid) return Verdict::Invalid;
      count = std::trunc(count);
      e.numNoteCounted = !Within(count, 0, 1000000);
      if (!e.numNoteCounted) e.numNote = static_cast<int32_t>(count);
      return Verdict::Chart;
    }
    if (k == "bpm") return BaseTempo(v, e.bpm);
    if (k == "speed_offset") {
      double offset = 0;
      if (Number(v, offset) == Verdict::Invalid) return Verdict::Invalid;
      e.offsetSpeed = Within(offset, -100, 100) ? static_cast<float>(offset) : 0;
      return Verdict::Chart;
    }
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
  const size_t noteIndex = std::stoul(p[4]);
  NoteFields& note = group.at(noteIndex);
  if (p.size() == 5) {
    Verdict verdict = Element(v, true, emptied);
    if (emptied) note = NoteFields{0, false, false, "", 0, 0, -1, 0};
    return verdict;
  }
  if (p.size() != 6) return Verdict::Unknown;
  const std::string field = key(5);
  if (field == "note_id") return Int(v, note.id, 0);
  if (field == "mustHitSection") return Bool(v, note.player);
  if (field == "start_time" || field == "length") {
    bool dropped = false;
    if (NoteTime(v, note, field == "start_time" ? 0 : 1, 1, dropped) == Verdict::Invalid) return Verdict::Invalid;
    if (dropped) group.erase(group.begin() + static_cast<std::ptrdiff_t>(noteIndex)), e.dropped = true;
    return Verdict::Chart;
  }
  if (field == "note_tag") return Tag(v, note.tag);
  if (field == "bpm") return TempoChange(v, note.bpm, -1);
  if (field == "midi") {
    double key = 0;
    if (Number(v, key) == Verdict::Invalid) return Verdict::Invalid;
    key = std::trunc(key);
    note.midi = Within(key, 0, 127) ? static_cast<int32_t>(key) : key > 127 ? 127 : 0;
    return Verdict::Chart;
  }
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
    if (k == "bpm") return BaseTempo(v, e.bpm);
    if (k == "speed") {
      double speed = 0;
      if (Number(v, speed) == Verdict::Invalid) return Verdict::Invalid;
      if (!(speed > 0 && speed <= 100)) speed = 1;
      e.offsetSpeed = (static_cast<float>(speed) - 1.0f) * GameConstants::DBSPEED;
      return Verdict::Chart;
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
    if (field == "bpm") return part.changeBpm ? TempoChange(v, part.bpm, 0) : Int(v, part.bpm, 0);
    if (field == "sectionNotes") {
      Verdict verdict = List(v, emptied);
      if (emptied) part.groups.clear();
      return verdict;
    }
    return Verdict::Chart;  // sectionBeats and the other carried keys
  }
  if (field != "sectionNotes" || part.groups.empty()) return Verdict::Unknown;
  auto& rows = part.groups[0];
  const size_t rowIndex = std::stoul(p[4]);
  NoteFields& row = rows.at(rowIndex);
  if (p.size() == 5) {
    if (!v || v->is_null()) return Verdict::Unknown;
    if (!v->is_array()) return Verdict::Invalid;
    if (!v->empty()) return Verdict::Unknown;
    row = NoteFields{0, false, false, "", 0, 0, -1, 0};
    return Verdict::Chart;
  }
  if (p.size() != 6 || !v || v->is_null()) return Verdict::Unknown;
  const int element = std::stoi(p[5]);
  if (element == 0 || element == 2) {
    bool dropped = false;
    if (NoteTime(v, row, element == 0 ? 0 : 1, 1000, dropped) == Verdict::Invalid) return Verdict::Invalid;
    if (dropped) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(rowIndex)), e.dropped = true;
    return Verdict::Chart;
  }
  if (element == 1) return Int(v, row.id, 0);
  if (element == 3) return Tag(v, row.tag);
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
  const Verdict verdict = expected.section ? expected_detail::ApplySection(expected, path, value)
                                           : expected_detail::ApplyCompact(expected, path, value);
  // A chart whose notes were all dropped is refused.
  if (verdict == Verdict::Chart && expected.dropped && expected.Notes().empty()) return Verdict::Invalid;
  return verdict;
}

}  // namespace chartgen_test
