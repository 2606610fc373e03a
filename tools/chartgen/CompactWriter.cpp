/*
 * Turns a chart into compact text in one pass that appends to a single string. WriteCompact sends
 * its keys through one KeyWriter, which picks the short or the full form, and hands the same
 * writer to Note, so the counts behind the Mixed style run on across the header, the segments and
 * the notes. FullKeyName searches the same table in the other direction.
 */
#include "CompactWriter.h"

#include <iterator>
#include <map>

#include "NumberText.h"

namespace chartgen {
namespace {

constexpr double kBaseScrollSpeed = 6.25;

struct Abbreviation {
  const char* key;
  const char* abbreviation;
};

// The position of an entry matters: in Mixed style an even index starts abbreviated and an odd one
// in full, so inserting or moving an entry changes that output.
constexpr Abbreviation kAbbreviations[] = {
    {"singer", "a1"},     {"start_time", "b1"},     {"min_length", "c1"}, {"max_length", "d1"}, {"num_note", "e1"},
    {"mustHitSection", "f1"}, {"track_1", "g1"},    {"note_id", "h1"},    {"sub_size_y", "i1"}, {"size_y", "k1"},
    {"extra_notes", "l1"}, {"length", "n1"},        {"notes", "o1"},      {"num", "p1"},        {"note_tag", "q1"}};

class KeyWriter {
 public:
  explicit KeyWriter(KeyStyle style) : style_(style) {}

  // `"key": ` in the writer's style. Mixed keys alternate occurrence by
  // occurrence, starting abbreviated or not by the key's place in the table,
  // so every key that occurs twice is written both ways.
  std::string operator()(const std::string& key) {
    for (size_t i = 0; i < std::size(kAbbreviations); ++i) {
      if (key != kAbbreviations[i].key) continue;
      // For start_time, at index 1, the sums run 1, 2, 3, which gives full, b1, full. The count
      // moves only in Mixed style, because the && stops before it otherwise.
      const bool shorten =
          style_ == KeyStyle::Abbreviated || (style_ == KeyStyle::Mixed && (seen_[key]++ + i) % 2 == 0);
      if (shorten) return "\"" + std::string(kAbbreviations[i].abbreviation) + "\": ";
    }
    return "\"" + key + "\": ";
  }

 private:
  KeyStyle style_;
  // Counted per key, so the unspecified order in which the key calls of one expression run cannot
  // change the output, as long as no key occurs twice in that expression.
  std::map<std::string, size_t> seen_;
};

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string Note(const ChartNote& note, KeyWriter& key) {
  std::string text = "{" + key("note_id") + std::to_string(note.id) + ", " + key("mustHitSection") + Bool(note.player) +
                     ", " + key("start_time") + SecondsText(note.timeMs) + ", " + key("length") +
                     SecondsText(note.holdMs);
  if (note.tag) text += ", " + key("note_tag") + "\"" + *note.tag + "\"";
  if (note.bpm >= 1) text += ", " + key("bpm") + std::to_string(note.bpm);
  text += ", " + key("midi") + std::to_string(note.midi) + "}";
  return text;
}

}  // namespace

std::string FullKeyName(const std::string& key) {
  for (const Abbreviation& a : kAbbreviations)
    if (key == a.abbreviation) return a.key;
  return key;
}

// Speed 1 gives 0, speed 1.2 gives 1.25, and a speed below 1 gives a negative offset.
double SpeedOffset(double speed) { return (speed - 1) * kBaseScrollSpeed; }

std::string WriteCompact(const Chart& chart, KeyStyle style) {
  KeyWriter key(style);
  std::string text = "{" + key("min_length") + "0, " + key("max_length") + "0, " + key("num_note") +
                     std::to_string(chart.NoteCount()) + ", " + key("bpm") + std::to_string(chart.bpm) + ", " +
                     key("speed_offset") + DecimalText(SpeedOffset(chart.speed)) + ",\n " + key("track_1") + "[";
  for (size_t s = 0; s < chart.sections.size(); ++s) {
    const ChartSection& section = chart.sections[s];
    text += s == 0 ? "\n  " : ",\n  ";
    text += "{" + key("segment_name") + "\"segment " + std::to_string(s) + "\", " + key("start_time") +
            SecondsText(section.startMs) + ", " + key("end_time") + SecondsText(section.endMs) + ", " + key("notes") +
            "[";
    // One group per instant: notes of one time follow each other.
    for (size_t i = 0; i < section.notes.size();) {
      text += i == 0 ? "\n   [" : ",\n   [";
      size_t j = i;
      // The first comparison is of a note with itself, so a group holds at least one note and i
      // advances. Only neighbours merge: times 0, 0, 500 make two groups, but 0, 500, 0 make
      // three.
      for (; j < section.notes.size() && section.notes[j].timeMs == section.notes[i].timeMs; ++j)
        text += (j == i ? "" : ", ") + Note(section.notes[j], key);
      text += "]";
      i = j;
    }
    text += section.notes.empty() ? "]}" : "\n  ]}";
  }
  text += chart.sections.empty() ? "]}\n" : "\n ]}\n";
  return text;
}

}  // namespace chartgen
