#include "engine/audio/MixerVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerFormat.h"
#include "engine/audio/OutputRing.h"

namespace engine::audio {
namespace {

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
  dataEnd = reader ? 0 : frames;
  channels = clip->channels();
  clipFrequency = clip->frequency();
  loopStart = 0;
  loopEnd = frames;
  SetPitch(pitch);
}

void MixerVoice::SetPitch(float p) {
  pitch = std::max(0.0f, p);
  rate = double(pitch) * clipFrequency / kOutputRate;
}

void MixerVoice::SetLoop(bool on, int64_t start, int64_t end) {
  if (start < 0 || start >= frames) start = 0;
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
  fadeStep = (fadeTarget - fade) / float(durationFrames);
}

float MixerVoice::Sample(int64_t frame, int channel) {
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

void MixerVoice::Render(float* out, int count, int64_t blockStart, float groupGain) {
  if (finished || paused) return;
  int begin = 0;
  if (startAt >= 0) {
    if (startAt >= blockStart + count) return;
    begin = static_cast<int>(std::max<int64_t>(0, startAt - blockStart));
    startAt = -1;
  }
  int end = count;
  if (endAt >= 0) {
    if (endAt <= blockStart + begin) {
      finished = true;
      return;
    }
    end = static_cast<int>(std::min<int64_t>(count, endAt - blockStart));
  }
  anchored = true;
  anchorFrame = double(blockStart + begin);
  anchorUnwrapped = unwrapped();
  anchorRate = rate;

  const float target = gain * groupGain;
  const float from = appliedGain < 0 ? target : appliedGain;
  const float step = (target - from) / float(std::max(1, end - begin));
  const double loopLength = double(loopEnd - loopStart);
  const double endPosition = double(loop ? loopEnd : frames);
  const int64_t limit = loop ? loopEnd : frames;
  const size_t stride = size_t(channels);
  const size_t rightChannel = channels >= 2 ? 1 : 0;
  float* tapData = tap ? tap->data() : nullptr;
  int64_t tapAt = (blockStart + begin) & OutputRing::kMask;
  // Nothing to hear all block long: step without reading (or decoding).
  const bool silent = (from == 0.0f && target == 0.0f) || (fade == 0.0f && fadeStep == 0.0f);
  // Locals, not members, in the loop: `out` is a float* the compiler must
  // otherwise assume could point into this voice.
  double p = pos;
  double wraps = wrapped;
  float g = from;
  float f = fade;
  float fStep = fadeStep;
  const float* d = data;
  int64_t base = dataFirst;
  int64_t top = dataEnd;
  // Whole positions read the sample itself; others interpolate, straight
  // from the window when all four neighbours are in it.
  auto readInside = [&](int64_t at, float t, float* left, float* right) __attribute__((always_inline)) {
    if (t == 0.0f) {
      const float* s = d + size_t(at - base) * stride;
      *left = s[0];
      *right = s[rightChannel];
      return;
    }
    const float* s = d + size_t(at - 1 - base) * stride;
    *left = CatmullRom(s[0], s[stride], s[2 * stride], s[3 * stride], t);
    *right = CatmullRom(s[rightChannel], s[stride + rightChannel], s[2 * stride + rightChannel],
                        s[3 * stride + rightChannel], t);
  };
  auto refill = [&](int64_t first, int64_t count) {
    Refill(first, count);
    d = data;
    base = dataFirst;
    top = dataEnd;
  };
  auto emit = [&](int i, float left, float right) __attribute__((always_inline)) {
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
  };

  // Most blocks: no fade moving, no end or loop seam within reach, every
  // frame read inside the clip and (once refilled) the window. They run
  // without the checks of the general loop below; the floats are the same.
  // The reach allows two frames for the rounding of the summed steps.
  const double reach = p + rate * double(end - begin) + 2.0;
  bool inside = !silent && fStep == 0.0f && p >= 1.0 && reach + 3.0 < endPosition;
  if (inside && reader) {
    const int64_t lo = static_cast<int64_t>(p) - 1;
    const int64_t hi = static_cast<int64_t>(reach) + 3;
    if (lo < base || hi > top) refill(lo, hi - lo);
    inside = lo >= base && hi <= top;
  }
  if (inside) {
    for (int i = begin; i < end; ++i) {
      g += step;
      const int64_t at = static_cast<int64_t>(p);
      float left, right;
      readInside(at, static_cast<float>(p - double(at)), &left, &right);
      emit(i, left, right);
      p += rate;
    }
  } else {
    for (int i = begin; i < end; ++i) {
      if (p >= endPosition) {
        if (!loop) {
          finished = true;
          break;
        }
        do {
          p -= loopLength;
          wraps += loopLength;
        } while (p >= endPosition);
      }
      g += step;
      if (!silent) {
        const int64_t at = static_cast<int64_t>(p);
        if (reader) {
          // The frames this read interpolates between, within the clip.
          const int64_t lo = at > 0 ? at - 1 : 0;
          const int64_t hi = std::min<int64_t>(at + 3, limit);
          if (lo < base || hi > top) refill(lo, static_cast<int64_t>(double(end - i) * rate) + 4);
        }
        float left, right;
        const float t = static_cast<float>(p - double(at));
        if ((t == 0.0f && at < limit) || (at >= 1 && at + 2 < limit)) {
          readInside(at, t, &left, &right);
        } else {
          ReadFrameSlow(at, t, &left, &right);
        }
        emit(i, left, right);
      }
      p += rate;
      if (fStep != 0.0f) {
        f += fStep;
        if ((fStep > 0 && f >= fadeTarget) || (fStep < 0 && f <= fadeTarget)) {
          f = fadeTarget;
          fStep = 0;
          if (stopAfterFade) {
            finished = true;
            break;
          }
        }
      }
    }
  }
  pos = p;
  wrapped = wraps;
  fade = f;
  fadeStep = fStep;
  appliedGain = target;
  if (!loop && pos >= double(frames)) finished = true;  // the end was mixed: done now, not a block later
  if (endAt >= 0 && blockStart + end >= endAt) finished = true;
}

}  // namespace engine::audio
