#pragma once
// MixerVoice: one playing sound inside the mixer. It reads its clip from a
// fractional position, stepping by `rate` clip frames per output frame (the
// pitch times the clip's frequency over the output's, which is the
// resampling), with cubic (Catmull-Rom) interpolation between clip frames.
// Mono clips go to both sides; of clips with more channels the first two are
// left and right.
//
// Gain changes are ramped over one mixed block so volume and group changes
// do not click. A fade is a separate envelope that moves linearly to its
// target and may end the voice when it gets there. Loop points are clip
// frames [loopStart, loopEnd); a voice that does not loop finishes at the
// clip's end or at its scheduled end frame.
//
// unwrapped() counts clip frames as if loops never wrapped; the music clock
// works in that space, so it can keep "never backwards" across a loop.
//
// A streamed clip is read through the voice's own ClipReader: `data` then
// holds the reader's window, clip frames [dataFirst, dataEnd), refilled in
// the block step when the read position leaves it. A voice whose gain is 0
// all through a block (muted, or faded out) reads and decodes nothing: its
// position, fade and end step exactly as a mixed block's would.
#include <cstdint>
#include <memory>

#include "engine/audio/ClipReader.h"

namespace engine {
class AudioClip;
}

namespace engine::audio {

class OutputRing;

struct MixerVoice {
  uint32_t id = 0;
  std::shared_ptr<const AudioClip> clip;
  std::unique_ptr<ClipReader> reader;  // a streamed clip only
  const float* data = nullptr;         // clip frames [dataFirst, dataEnd)
  int64_t dataFirst = 0;
  int64_t dataEnd = 0;
  int64_t frames = 0;
  int channels = 1;
  double clipFrequency = 48000;

  double pos = 0;      // clip frame being read (wrapped into the loop)
  double wrapped = 0;  // clip frames taken off pos by loop wraps since the last seek
  double rate = 1;       // clip frames per output frame
  float pitch = 1;
  float gain = 1;             // the source's volume, 0 when muted
  float appliedGain = -1;     // total gain at the end of the last block; <0 before the first
  int group = 0;
  OutputRing* tap = nullptr;  // the source's output record, if any

  bool loop = false;
  int64_t loopStart = 0;
  int64_t loopEnd = 0;  // exclusive

  int64_t startAt = -1;  // output frame it starts at (-1: already started)
  int64_t endAt = -1;    // output frame it ends at (-1: none)

  float fade = 1;
  float fadeTarget = 1;
  float fadeStep = 0;  // per output frame
  bool stopAfterFade = false;

  bool paused = false;
  bool finished = false;

  // Music clock: the voice's place at the start of the last block it mixed.
  bool anchored = false;  // false right after a start, seek or resume
  double anchorUnwrapped = 0;
  double anchorFrame = 0;  // output frame of that block start
  double anchorRate = 1;
  double floor = 0;         // unwrapped seek target: the clock never reads below it
  double lastReported = 0;  // the clock never reads below what it said last

  double unwrapped() const { return pos + wrapped; }
  void SetClip(std::shared_ptr<const AudioClip> c);
  void SetPitch(float p);
  // Sets the loop flag and region (invalid regions mean the whole clip) and
  // restarts the unwrapped count from the wrapped position.
  void SetLoop(bool on, int64_t start, int64_t end);
  // Moves to clip frame `frame` at once (wrapped into the loop when looping).
  void SeekTo(double frame);
  // The loop region's place for an unwrapped position.
  double Wrap(double u) const;
  void StartFade(float target, int64_t durationFrames, bool stopWhenDone);

  // Adds `count` frames to the stereo block `out`, which starts at output
  // frame `blockStart`; `groupGain` is the linear gain of its group chain.
  void Render(float* out, int count, int64_t blockStart, float groupGain);

 private:
  // The steps of Render, in the order they run.
  struct Block;
  // The block's frames [begin, end) this voice mixes; false when none (not
  // started yet, or it ends before them).
  bool EnterBlock(int count, int64_t blockStart, int* begin, int* end);
  // The music clock's anchor: the voice's place at output frame `frame`.
  void AnchorClock(int64_t frame);
  // The block's running values: gain ramp, fade, window, output record.
  Block OpenBlock(int begin, int end, int64_t blockStart, float groupGain);
  // Whether the whole block reads inside the clip and the window (refilled
  // here when needed), with no fade moving and no end or seam in reach.
  bool CanMixInside(Block& b, int begin, int end);
  void MixInside(Block& b, float* out, int begin, int end);
  // Every frame checked: the end, the loop's seam, the window, the fade.
  void MixChecked(Block& b, float* out, int begin, int end);
  // Back by whole loop lengths past the loop's end; false when not looping.
  bool WrapIntoLoop(Block& b) const;
  void MixFrameChecked(Block& b, float* out, int i, int end);
  // One frame of the fade; true when it reached its target and ends the voice.
  bool StepFade(Block& b) const;
  // The running values back into the voice, and whether it has finished.
  void CloseBlock(const Block& b, int64_t blockStart, int end);
  void RefillBlock(Block& b, int64_t first, int64_t count);

  float Sample(int64_t frame, int channel);
  // Interpolates around clip frame i at fraction t where neighbours may lie
  // outside the clip or across the loop seam.
  void ReadFrameSlow(int64_t i, float t, float* left, float* right);
  // Streamed: brings clip frames [first, first + count) into `data`.
  void Refill(int64_t first, int64_t count);
};

}  // namespace engine::audio
