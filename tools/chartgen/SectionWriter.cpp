/*
 * Prints a chart as section-format text by appending the song header, then each section's fields
 * and its notes in the order the chart holds them.
 */
#include "SectionWriter.h"

#include "NumberText.h"

namespace chartgen {
namespace {

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string Row(const ChartNote& note) {
  std::string text =
      "[" + std::to_string(note.timeMs) + ", " + std::to_string(note.id) + ", " + std::to_string(note.holdMs);
  if (note.tag) text += ", \"" + *note.tag + "\"";
  return text + "]";
}

}  // namespace

std::string WriteSection(const Chart& chart) {
  std::string text = "{\"song\": {\"song\": \"" + chart.song +
                     "\", \"player1\": \"player\", \"player2\": \"opponent\", \"bpm\": " + std::to_string(chart.bpm) +
                     ", \"speed\": " + DecimalText(chart.speed) + ",\n \"notes\": [";
  for (size_t s = 0; s < chart.sections.size(); ++s) {
    const ChartSection& section = chart.sections[s];
    // The separator goes before an element, and the first gets none, so the list has no trailing
    // comma, which JSON forbids.
    text += s == 0 ? "\n  " : ",\n  ";
    // DecimalText prints 4 beats as 4 and 3.5 as 3.5, where std::to_string of a double would give
    // 4.000000.
    text += "{\"sectionBeats\": " + DecimalText(section.beats) + ", \"mustHitSection\": " + Bool(section.player) +
            ", \"gfSection\": false, \"changeBPM\": " + Bool(section.changeBpm) +
            ", \"bpm\": " + std::to_string(section.bpm) + ", \"sectionNotes\": [";
    for (size_t i = 0; i < section.notes.size(); ++i) text += (i == 0 ? "\n   " : ",\n   ") + Row(section.notes[i]);
    // An empty section closes its array on the same line, as [].
    text += section.notes.empty() ? "]}" : "\n  ]}";
  }
  text += chart.sections.empty() ? "]}}\n" : "\n ]}}\n";
  return text;
}

}  // namespace chartgen
