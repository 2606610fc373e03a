#pragma once
// SFZItem: one region of a sound font: which keys it answers and where its
// samples start, end and loop in the font's one clip (sample frames at the
// note player's sample rate). The field names are the keys of the JSON
// description (the SFZ sampler's region opcodes); most are kept only
// because descriptions carry them.
#include <cstdint>
#include <string>

struct SFZItem {
  int32_t key = -1;  // the one key this region is made for; -1: not given
  int32_t lokey = 0;
  int32_t hikey = 0;
  int32_t pan = 0;
  std::string loop_mode;
  int32_t pitch_keycenter = 0;  // the key at which the sample sounds at its own pitch
  std::string region_label;
  int32_t tune = 0;
  int32_t offset = 0;      // first sample frame
  int32_t end = 0;         // last sample frame
  int32_t loop_start = 0;  // sustain loop start
  int32_t loop_end = 0;    // sustain loop end; 0 or less: `end`
  std::string sample;
  int32_t lfo06_wave = 0;
  int32_t lfo06_pitch = 0;
  int32_t lfo06_pitch_oncc129 = 0;
  int32_t lfo06_pitch_oncc1 = 0;
  std::string lfo06_freq;
  int32_t amplitude_oncc11 = 0;
  int32_t amplitude_curvecc11 = 0;

  // `key` when given, else `pitch_keycenter`.
  int32_t RootKey() const { return key != -1 ? key : pitch_keycenter; }
};
