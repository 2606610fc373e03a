#pragma once
// Note: one section of a section-format chart (an entry of the "song"
// object's "notes"), filled from the keys of the same names. The section's
// note rows ("sectionNotes") are not kept here: the section reader turns
// them into BoxBaseData directly.
#include <cstdint>

class Note {
 public:
  int32_t sectionBeats = 0;   // carried, not used
  int32_t typeOfSection = 0;  // carried, not used
  // The section's notes with ids below 4 are sung by the third character.
  bool gfSection = false;
  bool altAnim = false;  // carried, not used
  // Side of every note of the section: true for the player's.
  bool mustHitSection = false;
  // The section starts a new tempo, `bpm`.
  bool changeBPM = false;
  int32_t bpm = 0;
};
