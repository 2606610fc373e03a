#include "LargeSong.h"

#include <algorithm>

namespace chartgen {

SongDescription LargeSong(int notes, int perSection) {
  // A section of 4 beats holds at most 16 sixteenths; at least one note
  // each, so that the loop ends.
  const int notesPerSection = std::clamp(perSection, 1, 16);
  constexpr int kSectionsPerTempo = 32;
  SongDescription song;
  song.song = "large";
  song.bpm = 120;
  int tempo = song.bpm;
  double seconds = 0;
  for (int n = 0, s = 0; n < notes; ++s) {
    SectionDescription section;
    section.player = s % 2 == 1;
    if (s > 0 && s % kSectionsPerTempo == 0) section.bpm = tempo = (tempo == 120 ? 150 : 120);
    for (int i = 0; i < notesPerSection && n < notes; ++i, ++n) {
      PatternNote note;
      note.beat = i * 0.25;
      note.id = n % 8;
      if (n % 5 == 4) note.hold = 0.1;
      if (n % 10 == 9) note.tag = "alt";
      section.notes.push_back(note);
    }
    seconds += section.beats * 60.0 / tempo;
    song.sections.push_back(std::move(section));
  }
  song.length = seconds + 2;
  return song;
}

}  // namespace chartgen
