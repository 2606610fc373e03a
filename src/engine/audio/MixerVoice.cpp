/*
 * Adds one voice to the mix, resampling its clip by moving a fractional clip position on by `rate`
 * per output frame. Render trims the block to the scheduled start and end, anchors the music
 * clock, copies the running state into a Block, mixes, and writes the state back in CloseBlock.
 * MixInside takes blocks whose reads cannot meet an edge; MixChecked handles loop seams, clip
 * ends, fades, silence and window refills frame by frame. For a streamed clip, data, dataFirst and
 * dataEnd mirror the reader's view and change together in Refill.
 */
#include "engine/audio/MixerVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerFormat.h"
#include "engine/audio/OutputRing.h"

namespace engine::audio {
namespace {

// The curve passes through x0 at t = 0 and x1 at t = 1. It can overshoot its inputs: 0, 1, 1, 0 at
// t = 0.5 gives 1.125.
float CatmullRom(float xm1, float x0, float x1, float x2, float t) {
  float c1 = 0.5f * (x1 - xm1);
  float c2 = xm1 - 2.5f * x0 + 2.0f * x1 - 0.5f * x2;
  float c3 = 0.5f * (x2 - xm1) + 1.5f * (x0 - x1);
  return ((c3 * t + c2) * t + c1) * t + x0;
}

}  // namespace

void MixerVoice::SetClip(std::shared_ptr<const AudioClip> c) {
  clip = std::move(c);
  frames = clip->samples();
  reader = clip->streamed() ? std::make_unique<ClipReader>(*clip) : nullptr;
  data = clip->data();
  dataFirst = 0;
  // A streamed clip starts with an empty window, so the first frame needed triggers a refill.
  dataEnd = reader ? 0 : frames;
  channels = clip->channels();
  clipFrequency = clip->frequency();
  loopStart = 0;
  loopEnd = frames;
  SetPitch(pitch);
}

void MixerVoice::SetPitch(float p) {
  pitch = std::max(0.0f, p);
  // A 24000 Hz clip at pitch 1 moves 0.5 clip frames per output frame.
  rate = double(pitch) * clipFrequency / kOutputRate;
}

void MixerVoice::SetLoop(bool on, int64_t start, int64_t end) {
  if (start < 0 || start >= frames) start = 0;
  // For a clip with frames the loop now ends past its start, which keeps the length that Wrap and
  // Sample divide by above zero.
  if (end <= start || end > frames) end = frames;
  loop = on;
  loopStart = start;
  loopEnd = end;
  if (loop && pos >= loopEnd) pos = Wrap(pos);
  // After a wrap the unwrapped count means nothing in the new region.
  if (wrapped != 0) {
    wrapped = 0;
    floor = lastReported = pos;
    anchored = false;
  }
}

void MixerVoice::SeekTo(double frame) {
  frame = std::max(0.0, frame);
  frame = loop ? Wrap(frame) : std::min(frame, double(frames));
  pos = floor = lastReported = frame;
  wrapped = 0;
  anchored = false;
}

double MixerVoice::Wrap(double u) const {
  // Frames before loopStart pass unchanged, so an intro plays once. For a loop of 1000 to 5000,
  // 11500 becomes 1000 + (10500 mod 4000) = 3500.
  if (!loop || u < double(loopEnd)) return u;
  double length = double(loopEnd - loopStart);
  return double(loopStart) + std::fmod(u - double(loopStart), length);
}

void MixerVoice::StartFade(float target, int64_t durationFrames, bool stopWhenDone) {
  fadeTarget = std::max(0.0f, target);
  stopAfterFade = stopWhenDone;
  if (durationFrames <= 0 || fade == fadeTarget) {
    fade = fadeTarget;
    fadeStep = 0;
    if (stopWhenDone) finished = true;
    return;
  }
  // Starts from the current fade, so a fade that replaces one in progress does not jump.
  fadeStep = (fadeTarget - fade) / float(durationFrames);
}

float MixerVoice::Sample(int64_t frame, int channel) {
  // Interpolation looks up to two frames ahead; past the seam those come from the loop's start, so
  // with a loop of 1000 to 5000, frame 5001 reads 1001.
  if (loop && frame >= loopEnd) frame = loopStart + (frame - loopEnd) % (loopEnd - loopStart);
  if (frame < 0 || frame >= frames) return 0.0f;
  if (frame >= dataFirst && frame < dataEnd) return data[size_t(frame - dataFirst) * size_t(channels) + size_t(channel)];
  return reader ? reader->SampleAway(frame, channel) : 0.0f;
}

void MixerVoice::Refill(int64_t first, int64_t count) {
  const ClipReader::View view = reader->Read(first, count);
  data = view.data;
  dataFirst = view.first;
  dataEnd = view.end;
}

void MixerVoice::ReadFrameSlow(int64_t i, float t, float* left, float* right) {
  const int rightChannel = channels >= 2 ? 1 : 0;
  *left = CatmullRom(Sample(i - 1, 0), Sample(i, 0), Sample(i + 1, 0), Sample(i + 2, 0), t);
  *right = CatmullRom(Sample(i - 1, rightChannel), Sample(i, rightChannel), Sample(i + 1, rightChannel),
                      Sample(i + 2, rightChannel), t);
}

// One block's running values, copied out of the voice for its loops:
// `out` is a float* the compiler must otherwise assume could point into the
// voice. Whole positions read the sample itself; others interpolate,
// straight from the window when all four neighbours are in it.
struct MixerVoice::Block {
  double p;
  double wraps;
  // This gain glides to `target` within the block; the fade `f` is kept apart because it can span
  // many blocks.
  float g;
  float step;
  float f;
  float fStep;
  const float* d;
  int64_t base;
  int64_t top;
  float* tapData;
  int64_t tapAt;
  float target;
  bool silent;
  double loopLength;
  double endPosition;
  int64_t limit;
  size_t stride;
  size_t rightChannel;

  __attribute__((always_inline)) void ReadInside(int64_t at, float t, float* left, float* right) const {
    if (t == 0.0f) {
      const float* s = d + size_t(at - base) * stride;
      *left = s[0];
      *right = s[rightChannel];
      return;
    }
    // The caller guarantees that frames at - 1 to at + 2 are in the window.
    const float* s = d + size_t(at - 1 - base) * stride;
    *left = CatmullRom(s[0], s[stride], s[2 * stride], s[3 * stride], t);
    *right = CatmullRom(s[rightChannel], s[stride + rightChannel], s[2 * stride + rightChannel],
                        s[3 * stride + rightChannel], t);
  }

  __attribute__((always_inline)) void Emit(float* out, int i, float left, float right) {
    const float total = g * f;
    left *= total;
    right *= total;
    out[2 * i] += left;
    out[2 * i + 1] += right;
    if (tapData) {
      tapData[2 * tapAt] += left;
      tapData[2 * tapAt + 1] += right;
      tapAt = (tapAt + 1) & OutputRing::kMask;
    }
  }
};

void MixerVoice::Render(float* out, int count, int64_t blockStart, float groupGain) {
  int begin = 0;
  int end = count;
  if (!EnterBlock(count, blockStart, &begin, &end)) return;
  // Taken before mixing moves pos: the anchor pairs the first output frame with the position it
  // plays.
  AnchorClock(blockStart + begin);
  Block block = OpenBlock(begin, end, blockStart, groupGain);
  if (CanMixInside(block, begin, end)) {
    MixInside(block, out, begin, end);
  } else {
    MixChecked(block, out, begin, end);
  }
  CloseBlock(block, blockStart, end);
}

bool MixerVoice::EnterBlock(int count, int64_t blockStart, int* begin, int* end) {
  if (finished || paused) return false;
  // For a block of 1024 frames at 4096, startAt 4608 gives begin 512, and endAt 4864 gives end
  // 768.
  if (startAt >= 0) {
    if (startAt >= blockStart + count) return false;
    *begin = static_cast<int>(std::max<int64_t>(0, startAt - blockStart));
    startAt = -1;
  }
  if (endAt >= 0) {
    if (endAt <= blockStart + *begin) {
      finished = true;
      return false;
    }
    *end = static_cast<int>(std::min<int64_t>(count, endAt - blockStart));
  }
  return true;
}

void MixerVoice::AnchorClock(int64_t frame) {
  anchored = true;
  anchorFrame = double(frame);
  anchorUnwrapped = unwrapped();
  // Stored with the anchor, so a later pitch change does not alter the estimate for frames already
  // mixed.
  anchorRate = rate;
}

MixerVoice::Block MixerVoice::OpenBlock(int begin, int end, int64_t blockStart, float groupGain) {
  Block b;
  b.target = gain * groupGain;
  // A negative appliedGain marks that no gain was applied yet: the block then starts at its target
  // and does not ramp.
  const float from = appliedGain < 0 ? b.target : appliedGain;
  b.step = (b.target - from) / float(std::max(1, end - begin));
  b.loopLength = double(loopEnd - loopStart);
  b.endPosition = double(loop ? loopEnd : frames);
  b.limit = loop ? loopEnd : frames;
  b.stride = size_t(channels);
  b.rightChannel = channels >= 2 ? 1 : 0;
  b.tapData = tap ? tap->data() : nullptr;
  b.tapAt = (blockStart + begin) & OutputRing::kMask;
  // Nothing to hear all block long: step without reading (or decoding).
  b.silent = (from == 0.0f && b.target == 0.0f) || (fade == 0.0f && fadeStep == 0.0f);
  b.p = pos;
  b.wraps = wrapped;
  b.g = from;
  b.f = fade;
  b.fStep = fadeStep;
  b.d = data;
  b.base = dataFirst;
  b.top = dataEnd;
  return b;
}

void MixerVoice::RefillBlock(Block& b, int64_t first, int64_t count) {
  Refill(first, count);
  b.d = data;
  b.base = dataFirst;
  b.top = dataEnd;
}

// Most blocks: no fade moving, no end or loop seam within reach, every
// frame read inside the clip and (once refilled) the window. They run
// without the checks of the general loop; the floats are the same. The
// reach allows two frames for the rounding of the summed steps.
bool MixerVoice::CanMixInside(Block& b, int begin, int end) {
  // From p = 100.5 at rate 1, 1024 frames give a reach of 1126.5, so a streamed clip needs frames
  // 99 to 1129 in its window. At a pitch so high that the span exceeds the reader's window, the
  // test still fails after the refill and MixChecked takes the block.
  const double reach = b.p + rate * double(end - begin) + 2.0;
  bool inside = !b.silent && b.fStep == 0.0f && b.p >= 1.0 && reach + 3.0 < b.endPosition;
  if (inside && reader) {
    const int64_t lo = static_cast<int64_t>(b.p) - 1;
    const int64_t hi = static_cast<int64_t>(reach) + 3;
    if (lo < b.base || hi > b.top) RefillBlock(b, lo, hi - lo);
    inside = lo >= b.base && hi <= b.top;
  }
  return inside;
}

void MixerVoice::MixInside(Block& b, float* out, int begin, int end) {
  for (int i = begin; i < end; ++i) {
    b.g += b.step;
    const int64_t at = static_cast<int64_t>(b.p);
    float left, right;
    b.ReadInside(at, static_cast<float>(b.p - double(at)), &left, &right);
    b.Emit(out, i, left, right);
    b.p += rate;
  }
}

void MixerVoice::MixChecked(Block& b, float* out, int begin, int end) {
  for (int i = begin; i < end; ++i) {
    if (b.p >= b.endPosition && !WrapIntoLoop(b)) {
      finished = true;
      break;
    }
    b.g += b.step;
    // Position and fade move on even when silent, so the voice is in the right place when it is
    // heard again.
    if (!b.silent) MixFrameChecked(b, out, i, end);
    b.p += rate;
    if (b.fStep != 0.0f && StepFade(b)) {
      finished = true;
      break;
    }
  }
}

bool MixerVoice::WrapIntoLoop(Block& b) const {
  if (!loop) return false;
  // One step can cross a short loop several times: with a loop of 1000 to 1100, 1330 becomes 1030
  // and wraps grows by 300. The sum of p and wraps stays the same.
  do {
    b.p -= b.loopLength;
    b.wraps += b.loopLength;
  } while (b.p >= b.endPosition);
  return true;
}

void MixerVoice::MixFrameChecked(Block& b, float* out, int i, int end) {
  const int64_t at = static_cast<int64_t>(b.p);
  if (reader) {
    // The frames this read interpolates between, within the clip.
    const int64_t lo = at > 0 ? at - 1 : 0;
    // Stops at the loop or clip end: neighbours past the seam come through SampleAway, which
    // leaves the window where it is.
    const int64_t hi = std::min<int64_t>(at + 3, b.limit);
    if (lo < b.base || hi > b.top) RefillBlock(b, lo, static_cast<int64_t>(double(end - i) * rate) + 4);
  }
  float left, right;
  const float t = static_cast<float>(b.p - double(at));
  if ((t == 0.0f && at < b.limit) || (at >= 1 && at + 2 < b.limit)) {
    b.ReadInside(at, t, &left, &right);
  } else {
    ReadFrameSlow(at, t, &left, &right);
  }
  b.Emit(out, i, left, right);
}

bool MixerVoice::StepFade(Block& b) const {
  b.f += b.fStep;
  if ((b.fStep > 0 && b.f >= fadeTarget) || (b.fStep < 0 && b.f <= fadeTarget)) {
    // Lands on the exact target, as the summed steps may pass it.
    b.f = fadeTarget;
    b.fStep = 0;
    return stopAfterFade;
  }
  return false;
}

void MixerVoice::CloseBlock(const Block& b, int64_t blockStart, int end) {
  pos = b.p;
  wrapped = b.wraps;
  fade = b.f;
  fadeStep = b.fStep;
  // Takes the target itself, not the summed g, so rounding does not carry over into later blocks.
  appliedGain = b.target;
  if (!loop && pos >= double(frames)) finished = true;  // the end was mixed: done now, not a block later
  if (endAt >= 0 && blockStart + end >= endAt) finished = true;
}

}  // namespace engine::audio
