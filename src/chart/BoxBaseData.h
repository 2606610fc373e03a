#pragma once
// BoxBaseData: one note of a chart. So far the fields a stage character
// sings a note with; the charts item adds timing, side, tags and the
// play-state flags.
#include <cstdint>

class BoxBaseData {
 public:
  int32_t midi = 0;     // the note's key (MIDI number)
  float length = 0;     // seconds the note is held; 0 for a tap
  int32_t note_id = 0;  // modulo 4: the lane, and the instrument a character sings it with
};
