/*
 * Lays a parsed song description out on a millisecond timeline and answers simple questions about
 * the result. BuildChart walks the sections in order, carrying the tempo and the running start
 * time from one to the next, and stops at the first broken rule with a reason that names the song.
 * The queries only read the finished sections.
 */
#include "Chart.h"

#include <algorithm>
#include <cmath>

namespace chartgen {
namespace {

// Rounds to the nearest millisecond, so a product that lands just under a whole number is not cut
// one short.
int64_t Ms(double seconds) { return std::llround(seconds * 1000.0); }

// Tags are written as JSON strings that the readers take as their JSON text
// without quotes, so only characters that need no escaping are allowed.
bool PlainTag(const std::string& tag) {
  return std::all_of(tag.begin(), tag.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == ' ';
  });
}

// C++ remainders keep the sign of the id, so the second step lifts them: -1 gives -1, then 3,
// while 5 gives 1.
int Lane(int id) { return ((id % 4) + 4) % 4; }

}  // namespace

size_t Chart::NoteCount() const {
  size_t count = 0;
  for (const ChartSection& section : sections) count += section.notes.size();
  return count;
}

int64_t Chart::LastEndMs() const {
  int64_t last = 0;
  // Every note is checked because an early long hold can outlast the notes after it.
  for (const ChartSection& section : sections)
    for (const ChartNote& note : section.notes) last = std::max(last, note.timeMs + note.holdMs);
  return last;
}

std::vector<TempoChange> Chart::TempoChanges() const {
  std::vector<TempoChange> changes;
  for (const ChartSection& section : sections)
    for (const ChartNote& note : section.notes)
      if (note.bpm >= 1) changes.push_back({note.timeMs, note.bpm});
  return changes;
}

std::optional<Chart> BuildChart(const SongDescription& song, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Chart> {
    if (error) *error = song.song + ": " + why;
    return std::nullopt;
  };
  if (song.bpm < 1) return fail("the base tempo is below 1");
  Chart chart;
  chart.song = song.song;
  chart.bpm = song.bpm;
  chart.speed = song.speed;
  chart.lengthMs = Ms(song.length);
  int tempo = song.bpm;
  double startMs = 0;  // kept unrounded, so rounding never adds up across sections
  for (size_t s = 0; s < song.sections.size(); ++s) {
    const SectionDescription& from = song.sections[s];
    const std::string where = "section " + std::to_string(s);
    if (from.bpm != 0) {
      if (from.bpm < 1) return fail(where + ": the tempo is below 1");
      tempo = from.bpm;
    }
    // Written as a negated test so that NaN is refused too; the beat and hold checks below do the
    // same.
    if (!(from.beats > 0)) return fail(where + ": a section lasts at least part of a beat");
    const double beatMs = 60000.0 / tempo;
    ChartSection section;
    section.player = from.player;
    section.changeBpm = from.bpm != 0;
    section.bpm = tempo;
    section.beats = from.beats;
    section.startMs = std::llround(startMs);
    std::vector<PatternNote> pattern = from.notes;
    std::stable_sort(pattern.begin(), pattern.end(),
                     [](const PatternNote& a, const PatternNote& b) { return a.beat < b.beat; });
    for (const PatternNote& p : pattern) {
      // The end is exclusive: in a section of 4 beats, beat 4 belongs to the next section.
      if (!(p.beat >= 0 && p.beat < from.beats)) return fail(where + ": a note lies outside its section");
      if (!(p.hold >= 0)) return fail(where + ": a hold is negative");
      if (p.tag && !PlainTag(*p.tag)) return fail(where + ": the tag \"" + *p.tag + "\" is not a plain word");
      ChartNote note;
      note.timeMs = std::llround(startMs + p.beat * beatMs);
      note.id = p.id;
      note.player = from.player;
      // Holds are in seconds, unlike beats, so the tempo does not stretch them.
      note.holdMs = Ms(p.hold);
      note.tag = p.tag;
      note.midi = kMidiBase + Lane(p.id);
      section.notes.push_back(std::move(note));
    }
    if (section.changeBpm) {
      if (pattern.empty() || pattern.front().beat != 0)
        return fail(where + ": a tempo section has its first note on its first beat");
      // Notes were added in sorted order, so the front one is the note on beat 0 just checked.
      section.notes.front().bpm = tempo;
    }
    // At tempo 140 a section of 4 beats lasts 1714.29 ms, so two end at 3429; adding rounded
    // lengths would give 3428. The next section starts from the same value, so its startMs equals
    // this endMs.
    startMs += from.beats * beatMs;
    section.endMs = std::llround(startMs);
    chart.sections.push_back(std::move(section));
  }
  if (chart.LastEndMs() > chart.lengthMs - kTailMs)
    return fail("the last note ends less than " + std::to_string(kTailMs / 1000) + " s before the end of the song");
  return chart;
}

}  // namespace chartgen
